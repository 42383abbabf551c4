// Straightness of a NURBS curve by its control points.
#include "geometry_core/nw_LinearCurve.h"

#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_LinearCurve_cpp {
constexpr const char* kName = "gm_IsLinearCurve";

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void st_Sub(const double a[3], const double b[3], double out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = a[k] - b[k];
}
}  // namespace nw_LinearCurve_cpp

int nwIsLinearCurveWithCpt(const double* pdTol, double dTol, const NW_CURVE* pzCurve, int32_t* pbLinear,
                           double azEnds[2][3], double pdDir[3], double* pdMaxDev) {
  using namespace nw_LinearCurve_cpp;
  if (pdTol == nullptr || pbLinear == nullptr || azEnds == nullptr || pdDir == nullptr || pdMaxDev == nullptr)
    return erPushCode(kName, 1, "null pointer");
  *pbLinear = 0;
  *pdMaxDev = 0.0;
  int32_t nCpt = 0;
  if (nwGetInt(pzCurve, nullptr, &nCpt, nullptr) != 0) return erPushCode(kName, 2, "nwGetInt");
  if (ac_GetNbcCptOrd(pdTol[1], pzCurve, 0, azEnds[0]) != 0 ||
      ac_GetNbcCptOrd(pdTol[1], pzCurve, nCpt - 1, azEnds[1]) != 0)
    return erPushCode(kName, 3, "ac_GetNbcCptOrd");
  st_Sub(azEnds[1], azEnds[0], pdDir);
  if (std::sqrt(st_Dot(pdDir, pdDir)) < pdTol[0]) return 0;
  double dLastAlong = 0.0;
  for (int32_t i = 1; i + 1 < nCpt; ++i) {
    double p[3] = {}, f[3] = {};
    if (ac_GetNbcCptOrd(pdTol[1], pzCurve, i, p) != 0) return erPushCode(kName, 11, "ac_GetNbcCptOrd");
    double dDist = 0.0;
    // Only a chord far below the core's length floor fails here: not straight.
    if (bfVecPtL(pdTol[0], p, azEnds[0], pdDir, f, &dDist) != 0) return 0;
    if (dDist > *pdMaxDev) *pdMaxDev = dDist;
    if (dDist > dTol) return 0;
    double toStart[3] = {}, toEnd[3] = {};
    st_Sub(azEnds[0], f, toStart);
    st_Sub(azEnds[1], f, toEnd);
    if (st_Dot(toStart, toEnd) > 0.0) return 0;  // the foot lies beyond an end
    const double dAlong = -st_Dot(toStart, pdDir);
    if (dAlong < dLastAlong) return 0;  // the polygon turns back
    dLastAlong = dAlong;
  }
  *pbLinear = 1;
  return 0;
}
