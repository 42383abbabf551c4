// Length of a whole NURBS curve.
#include "gr_geometry/gr_CalculateCurveLengthByPassPoints.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_ChordLength.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CalculateCurveLengthByPassPoints_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CalculateCurveLengthByPassPoints";
}  // namespace gr_CalculateCurveLengthByPassPoints_cpp

int gr_CalculateCurveLengthByPassPoints(const double* pdTol, const NW_CURVE* pzCurve,
                                        double* pdLength) {
  using namespace gr_CalculateCurveLengthByPassPoints_cpp;
  constexpr const char* kName = "gr_CalculateCurveLengthByPassPoints";
  double dStart = 0.0;
  double dEnd = 0.0;
  int iStatus = ac_GetNbcStartParam(pzCurve, &dStart);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbcStartParam", kSrc, __LINE__);
    return iStatus;
  }
  iStatus = ac_GetNbcEndParam(pzCurve, &dEnd);
  if (iStatus != 0) {
    grLog(kName, iStatus, "ac_GetNbcEndParam", kSrc, __LINE__);
    return iStatus;
  }
  iStatus = nwLenNbs2(pdTol, dStart, dEnd, pzCurve, pdLength);
  if (iStatus != 0) grLog(kName, iStatus, "nwLenNbs2", kSrc, __LINE__);
  return iStatus;
}
