// Deciding and applying the pole flags of a NURBS surface.
#include "gr_geometry/gr_SetNbfPoleFlag2.h"

#include <cstdint>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "gr_geometry/gr_CheckDgnOfSurface.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_MaintainDegenCpt.h"
#include "gr_geometry/gr_ThinEntries.h"

namespace gr_SetNbfPoleFlag2_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_SetNbfPoleFlag2";
constexpr const char* kName = "gr_SetNbfPoleFlag2";

int Fail(int iCode, int iCallee, const char* acCallee, int iLine) {
  grLog(kName, iCallee, acCallee, kSrc, iLine);
  return iCode;
}
}  // namespace gr_SetNbfPoleFlag2_cpp

int gr_SetNbfPoleFlag2(const double* pdTol, double dTol, NF_SURFACE* pzSurf) {
  using namespace gr_SetNbfPoleFlag2_cpp;
  int32_t alPole[2] = {0, 0};
  for (int32_t d = 0; d < 2; ++d) {
    const int iStatus = ac_GetNbfPoleFlag(pzSurf, d, &alPole[d]);
    if (iStatus != 0) return Fail(11 + d, iStatus, "ac_GetNbfPoleFlag", __LINE__);
  }
  if (alPole[0] != -1 && alPole[1] != -1) return 0;
  double adR[4] = {0.0, 0.0, 0.0, 0.0};
  int iStatus = gr_GetSurfParamRange(pzSurf, &adR[0], &adR[1], &adR[2], &adR[3]);
  if (iStatus != 0) return Fail(13, iStatus, "gr_GetSurfParamRange", __LINE__);
  for (int32_t d = 0; d < 2; ++d) {
    if (alPole[d] != -1) continue;
    iStatus = gr_CheckDgnOfNbf3(pdTol, dTol, d, 0, adR[0], adR[1], adR[2], adR[3], pzSurf,
                                nullptr, &alPole[d]);
    if (iStatus != 0) return Fail(21 + 10 * d, iStatus, "gr_CheckDgnOfNbf3", __LINE__);
    iStatus = ac_SetNbfPoleFlag(pzSurf, d, alPole[d]);
    if (iStatus != 0) return Fail(22 + 10 * d, iStatus, "ac_SetNbfPoleFlag", __LINE__);
  }
  if (alPole[0] == 0 && alPole[1] == 0) return 0;
  iStatus = gr_MaintainDegenCpt(pdTol, alPole[0], alPole[1], nullptr, pzSurf, nullptr);
  if (iStatus != 0) return Fail(41, iStatus, "gr_MaintainDegenCpt", __LINE__);
  return 0;
}
