// Replacement of a rotational surface whose NURBS form approximates the turn
// by a non-rational degree-5 surface with the exact form of its analytic record.
#include "zuk_geometry/gm_AvoidNonRationalRevolution.h"

#include "geometry_core/ac_SurfaceAccessor.h"
#include "kfc_utility/KxuException.h"
#include "zuk_geometry/gm_GetNbfKnots.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_AvoidNonRationalRevolution_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_AvoidNonRationalRevolution";
constexpr const char* kName = "gm_AvoidNonRationalRevolution";
// Types of the rotational kinds: cylinder 2 to surface of revolution 6.
constexpr int32_t kFirstRotational = 2;
constexpr int32_t kLastRotational = 6;
// The approximating form this entry replaces: order 6 (degree 5) in the
// rotation direction with every inner knot of multiplicity 3.
constexpr int32_t kApproxOrder = 6;
constexpr int32_t kApproxInnerMult = 3;

/// Whether the surface carries the non-rational degree-5 approximation of
/// the turn; codes 15 to 17 on failure.
int IsApproximatedTurn(const double* pdTol, const NF_SURFACE* pzSurf, bool* pbApprox) {
  *pbApprox = false;
  int32_t lRotDir = 0;
  int iStatus = ac_GetNbfRotationParam(pzSurf, &lRotDir);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ac_GetNbfRotationParam", kSrc, __LINE__);
    return 15;
  }
  int32_t lRational = 0;
  iStatus = ac_GetNbfRational(pzSurf, lRotDir, &lRational);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ac_GetNbfRational", kSrc, __LINE__);
    return 16;
  }
  if (lRational == 1) return 0;
  int32_t lOrder = 0;
  iStatus = ac_GetNbfOrder(pzSurf, lRotDir, &lOrder);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ac_GetNbfOrder", kSrc, __LINE__);
    return 16;
  }
  if (lOrder != kApproxOrder) return 0;
  int32_t lNum = 0;
  KutAutoPtr<double> zKnots;
  KutAutoPtr<int32_t> zMult;
  iStatus = gm_GetNbfKnots2(pdTol[1], pzSurf, lRotDir, &lNum, &zKnots.Ref(), &zMult.Ref());
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "gm_GetNbfKnots2", kSrc, __LINE__);
    return 17;
  }
  for (int32_t i = 1; i + 1 < lNum; ++i) {
    if (zMult.Get()[i] != kApproxInnerMult) return 0;
  }
  *pbApprox = true;
  return 0;
}
}  // namespace gm_AvoidNonRationalRevolution_cpp

int gm_AvoidNonRationalRevolution(const double* pdTol, NF_SURFACE* pzSurf, NF_SURFACE** ppzNew) {
  using namespace gm_AvoidNonRationalRevolution_cpp;
  try {
    if (ppzNew == nullptr || pdTol == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (*ppzNew != nullptr) {
      ax_ReportError(kName, 2, "should be NULL", kSrc, __LINE__);
      return 2;
    }
    int32_t lType = 0;
    int iStatus = ac_GetNbfType(pzSurf, &lType);
    if (iStatus != 0) {
      ax_ReportError(kName, iStatus, "ac_GetNbfType", kSrc, __LINE__);
      return 11;
    }
    if (lType < kFirstRotational || lType > kLastRotational) return 0;
    bool bApprox = false;
    iStatus = IsApproximatedTurn(pdTol, pzSurf, &bApprox);
    if (iStatus != 0 || !bApprox) return iStatus;
    // The exact form is the recalculation from the analytic record, which
    // this build does not carry: refuse plainly rather than report the
    // approximation as replaced.
    ax_ReportError(kName, 21, "gm_RecalcNurbsSurfFromAnalytic is not available", kSrc, __LINE__);
    return 21;
  }
  KXU_CATCH_STATUS(kName, gm_AvoidNonRationalRevolution_cpp::kSrc)
}
