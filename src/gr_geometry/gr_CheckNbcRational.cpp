// Rational flag of a NURBS curve, decided from its weights when still unknown.
#include "gr_geometry/gr_CheckNbcRational.h"

#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_CurveStorage.h"
#include "gr_geometry/gr_Log.h"

namespace gr_CheckNbcRational_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbcRational";
constexpr const char* kName = "gr_CheckNbcRational";

int Fail(int iStatus, const char* acCallee, int iLine) {
  grLog(kName, iStatus, acCallee, kSrc, iLine);
  return iStatus;
}
}  // namespace gr_CheckNbcRational_cpp

int gr_CheckNbcRational(const double* pdTol, double dTolW, NW_CURVE* pzCurve, int32_t* plRational) {
  using namespace gr_CheckNbcRational_cpp;
  int32_t lFlag = -1;
  int iStatus = ac_GetNbcRational(pzCurve, &lFlag);
  if (iStatus != 0) return Fail(iStatus, "ac_GetNbcRational", __LINE__);
  if (lFlag == -1) {
    int32_t lNum = 0;
    iStatus = ac_GetNbcNumCpt(pzCurve, &lNum);
    if (iStatus != 0) return Fail(iStatus, "ac_GetNbcNumCpt", __LINE__);
    lFlag = 0;
    for (int32_t i = 0; i < lNum && lFlag == 0; ++i) {
      double dW = 1.0;
      iStatus = ac_GetNbcWeight(pzCurve, i, &dW);
      if (iStatus != 0) return Fail(iStatus, "ac_GetNbcWeight", __LINE__);
      if (std::fabs(dW - 1.0) > dTolW) lFlag = 1;
    }
    iStatus = nwSetRational(pdTol, lFlag, pzCurve);
    if (iStatus != 0) return Fail(iStatus, "nwSetRational", __LINE__);
  }
  if (plRational != nullptr) *plRational = lFlag;
  return 0;
}
