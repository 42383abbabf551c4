// End points of a NURBS curve with their first derivatives.
#include "gr_geometry/gr_GetNbcTerminals.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"

namespace gr_GetNbcTerminals_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_GetNbcTerminals";
constexpr const char* kName = "gr_GetNbcTerminals";
}  // namespace gr_GetNbcTerminals_cpp

int gr_GetNbcTerminals(const double* pdTol, const NW_CURVE* pzCurve, int32_t lNumDeriv,
                       double* pdStart, double* pdEnd, double* pdStartD1, double* pdEndD1) {
  using namespace gr_GetNbcTerminals_cpp;
  double dT0 = 0.0;
  double dT1 = 0.0;
  int iStatus = ac_GetNbcStartParam(pzCurve, &dT0);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbcStartParam", kSrc, __LINE__);
    return 1;
  }
  iStatus = ac_GetNbcEndParam(pzCurve, &dT1);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbcEndParam", kSrc, __LINE__);
    return 2;
  }
  if (lNumDeriv > 2) {
    grLog(kName, 3, "Illegal input", kSrc, __LINE__);
    return 3;
  }
  // The second derivative is not asked for here; gr_gtptvc still needs room.
  double adD2[3];
  if (pdStart != nullptr) {
    iStatus = gr_gtptvc(pdTol, lNumDeriv, dT0, pzCurve, pdStart, pdStartD1, adD2);
    if (iStatus != 0) {
      grLog(kName, iStatus, "gr_gtptvc", kSrc, __LINE__);
      return 4;
    }
  }
  if (pdEnd != nullptr) {
    iStatus = gr_gtptvc(pdTol, lNumDeriv, dT1, pzCurve, pdEnd, pdEndD1, adD2);
    if (iStatus != 0) {
      grLog(kName, iStatus, "gr_gtptvc", kSrc, __LINE__);
      return 5;
    }
  }
  return 0;
}
