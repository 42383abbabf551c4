// Replacement of a curve of undetermined type by its exact analytic NURBS
// curve, only after the exact curve was seen to follow the given one.
#include "zuk_geometry/gm_CheckUnKnownCurve.h"

#include <algorithm>
#include <cstdint>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_AnalyticRecognition.h"
#include "geometry_core/nw_CurveEval.h"
#include "zuk_geometry/ax_GeometryEntryPoints.h"
#include "zuk_geometry/gm_CheckNbcRational.h"
#include "zuk_geometry/gm_EvaluateAnalyticCurve.h"
#include "zuk_geometry/gm_nwCvAnalNb.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_CheckUnKnownCurve_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_CheckUnKnownCurve";
constexpr const char* kName = "gm_CheckUnKnownCurve";
// A form larger than this many distance tolerances is no usable record.
constexpr double kLargeFactor = 1e15 * 0.01;
// Samples of the exact curve compared with the given one (its end excluded).
constexpr int kSamples = 5;

/// Frees the analytic form on every exit.
struct FormHolder {
  void* p = nullptr;
  ~FormHolder() { nwFreGeo(&p); }
};

int st_Fail(int iCode, const char* acCallee, int iLine) {
  ax_ReportError(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

/// *pbFar := 1 when a sample of the new curve lies farther than adTol[0] from
/// the given curve. Status: 0; 1 "NULL pointer"; 11, 12 a range; 21 an
/// evaluation or projection.
int st_CheckDistance(const double adTol[3], NW_CURVE* pzGiven, const NW_CURVE* pzNew, int32_t* pbFar) {
  constexpr const char* kStep = "st_CheckDistance";
  if (pbFar == nullptr) {
    ax_ReportError(kStep, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  *pbFar = 0;
  double s1 = 0.0, e1 = 0.0, s2 = 0.0, e2 = 0.0;
  if (ac_GetNbcParamRange(pzGiven, &s1, &e1) != 0) {
    ax_ReportError(kStep, 11, "ac_GetNbcParamRange", kSrc, __LINE__);
    return 11;
  }
  if (ac_GetNbcParamRange(pzNew, &s2, &e2) != 0) {
    ax_ReportError(kStep, 12, "ac_GetNbcParamRange", kSrc, __LINE__);
    return 12;
  }
  for (int i = 0; i < kSamples; ++i) {
    const double t2 = std::min(e2, s2 + i * (e2 - s2) / kSamples);
    const double t1 = std::min(e1, s1 + i * (e1 - s1) / kSamples);
    double adPnt[3], adFoot[3], dParam = 0.0, dDist = 0.0;
    if (nwGtPtVc(adTol, 0, t2, pzNew, adPnt, nullptr, nullptr) != 0 ||
        ax_cvprp1(adTol, adTol[0], pzGiven, adPnt, t1, &dParam, adFoot, &dDist) != 0) {
      ax_ReportError(kStep, 21, "ax_cvprp1", kSrc, __LINE__);
      return 21;
    }
    if (dDist > adTol[0]) {
      *pbFar = 1;
      return 0;
    }
  }
  return 0;
}
}  // namespace gm_CheckUnKnownCurve_cpp

int gm_CheckUnKnownCurve(const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzNew) {
  using namespace gm_CheckUnKnownCurve_cpp;
  if (adTol == nullptr || ppzNew == nullptr) return st_Fail(1, "NULL pointer", __LINE__);
  *ppzNew = nullptr;
  int32_t iType = 0;
  if (ax_GetNbcType(pzCurve, &iType) != 0) return st_Fail(1, "ac_GetNbcType", __LINE__);
  if (iType != -1) return 2;
  FormHolder zForm;
  int32_t iFound = 0;
  if (nwApNbAn(adTol, adTol[0], pzCurve, &iFound, &zForm.p) != 0) return st_Fail(3, "nwApNbAn", __LINE__);
  if (iFound == -1 || iFound == NW_TYPE_GENERAL) return -1;
  if (iFound == NW_TYPE_PARABOLA || iFound == NW_TYPE_HYPERBOLA) return -2;
  int32_t bBad = 0;
  if (gm_EvaluateAnalyticCurve(kLargeFactor * adTol[0], iFound, zForm.p, &bBad) != 0)
    return st_Fail(11, "gm_EvaluateAnalyticCurve", __LINE__);
  if (bBad != 0) return -3;
  NW_CURVE* pzRaw = nullptr;
  if (gm_nwCvAnalNb(adTol, zForm.p, &pzRaw) != 0 || pzRaw == nullptr) return st_Fail(4, "gm_nwCvAnalNb", __LINE__);
  NwCurvePtr pzExact(pzRaw);
  int32_t bFar = 0;
  if (st_CheckDistance(adTol, pzCurve, pzExact.get(), &bFar) != 0) return st_Fail(12, "st_CheckDistance", __LINE__);
  if (bFar != 0) return -4;
  if (ax_SetNbcType(pzExact.get(), iFound) != 0) return st_Fail(5, "ac_SetNbcType", __LINE__);
  int32_t bRational = 0;
  if (gm_CheckNbcRational(adTol[1], pzExact.get(), &bRational) != 0) return st_Fail(6, "gm_CheckNbcRational", __LINE__);
  *ppzNew = pzExact.release();
  return 0;
}
