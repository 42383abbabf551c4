// Whether a circle or ellipse record is usable: its size within range.
#include "zuk_geometry/gm_EvaluateAnalyticCurve.h"

#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_AnalyticForm.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_EvaluateAnalyticCurve_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_EvaluateAnalyticCurve";
// Model tolerance index of the fitting tolerance.
constexpr int32_t kFitTolIndex = 2;

bool st_OutOfRange(double dSize, double dLarge, double dFitTol) { return dSize > dLarge || dSize < dFitTol; }

/// Step codes: 2 the fitting tolerance; 11 the radii.
int st_Evaluate(const char* acStep, double dLarge, int32_t iType, const void* pGeo, int32_t* pbBad) {
  double dFitTol = 0.0;
  if (ax_GetModelTolerance(ax_GetModel(), kFitTolIndex, &dFitTol) != 0) {
    ax_ReportError(acStep, 2, "ax_GetModelTolerance", kSrc, __LINE__);
    return 2;
  }
  double dA = 0.0, dB = 0.0;
  if (iType == NW_TYPE_CIRCLE) {
    if (nwGetCir(static_cast<const NW_CIRCLE*>(pGeo), nullptr, nullptr, nullptr, &dA, nullptr, nullptr) != 0) {
      ax_ReportError(acStep, 11, "nwGetCir", kSrc, __LINE__);
      return 11;
    }
    dB = dA;
  } else if (nwGetEll(static_cast<const NW_ELLIPSE*>(pGeo), nullptr, nullptr, nullptr, &dA, &dB, nullptr, nullptr) !=
             0) {
    ax_ReportError(acStep, 11, "nwGetEll", kSrc, __LINE__);
    return 11;
  }
  *pbBad = st_OutOfRange(dA, dLarge, dFitTol) || st_OutOfRange(dB, dLarge, dFitTol) ? 1 : 0;
  return 0;
}
}  // namespace gm_EvaluateAnalyticCurve_cpp

int gm_EvaluateAnalyticCurve(double dLarge, int32_t iType, const void* pGeo, int32_t* pbBad) {
  using namespace gm_EvaluateAnalyticCurve_cpp;
  constexpr const char* kName = "gm_EvaluateAnalyticCurve";
  if (pbBad == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbBad = 0;
  if (iType != NW_TYPE_CIRCLE && iType != NW_TYPE_ELLIPSE) return 0;
  const bool bCircle = iType == NW_TYPE_CIRCLE;
  const char* const acStep = bCircle ? "st_EvaluateCircle" : "st_EvaluateEllipse";
  if (const int rc = st_Evaluate(acStep, dLarge, iType, pGeo, pbBad); rc != 0) {
    ax_ReportError(kName, rc, acStep, kSrc, __LINE__);
    return bCircle ? 11 : 12;
  }
  return 0;
}
