#include "geometry_core/nf_ProjectionSettings.h"

#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"

namespace nf_ProjectionSettings_cpp {

/// The "unset" mark of the answer tolerance.
constexpr double kUnsetAnswerTol = -1.0;

}  // namespace nf_ProjectionSettings_cpp

void nfSetPrpAnswerTol(double x) {
  using namespace nf_ProjectionSettings_cpp;
  if (NhSurfPrjSetting* s = nhRefSurfPrjSetting(); s != nullptr) {
    s->dPrjTol = x > 0.0 ? x : kUnsetAnswerTol;
  }
}

double nfGetPrpAnswerTol() {
  const NhSurfPrjSetting* s = nhRefSurfPrjSetting();
  if (s != nullptr && s->dPrjTol > 0.0) return s->dPrjTol;
  return nhGetCoincidentTol();
}

void nfSetPrpParallelCheck(int32_t flag) {
  if (NhSurfPrjSetting* s = nhRefSurfPrjSetting(); s != nullptr) s->iStepMode = flag;
}

int32_t nfGetPrpParallelCheck() {
  const NhSurfPrjSetting* s = nhRefSurfPrjSetting();
  return s != nullptr ? s->iStepMode : 0;
}

void nfSetUseOldPrp(int32_t flag) {
  if (NhSurfPrjSetting* s = nhRefSurfPrjSetting(); s != nullptr) s->iUseOldPrj = flag;
}

int32_t nfGetUseOldPrp() {
  const NhSurfPrjSetting* s = nhRefSurfPrjSetting();
  return s != nullptr ? s->iUseOldPrj : 0;
}
