// The analytic record that a curve's declared type calls for, attached only
// after the curve passed that type's test: a declared type is a request, not a
// fact.
#include "zuk_geometry/gm_AttachAnalyticCurve.h"

#include <cstdint>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_AnalyticRecognition.h"
#include "zuk_geometry/gm_EvaluateAnalyticCurve.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_AttachAnalyticCurve_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_AttachAnalyticCurve";
constexpr const char* kName = "gm_AttachAnalyticCurve";
// A circle or ellipse larger than this many distance tolerances is no usable
// record (1e15 times the distance tolerance, scaled by 0.01).
constexpr double kLargeFactor = 1e15 * 0.01;

/// Line record when straight, else type 0. Status: 0; the line test's code.
int st_AttachLine(const double adTol[3], NW_CURVE* pzCurve) {
  int32_t bLine = 0;
  NW_LINE* pzLine = nullptr;
  if (const int rc = nwApNbLn(adTol, adTol[2], pzCurve, &bLine, &pzLine); rc != 0) {
    ax_ReportError("st_AttachLine", rc, "gm_CalcLineData", kSrc, __LINE__);
    return rc;
  }
  if (bLine == 1) return ac_SetNbcLine(pzCurve, pzLine);
  return ax_SetNbcType(pzCurve, NW_TYPE_GENERAL);
}

/// Circle record when the curve is a circle of usable size, else type 0.
/// Status: 0; the failing test's code.
int st_AttachCircle(const double adTol[3], NW_CURVE* pzCurve) {
  constexpr const char* kStep = "st_AttachCircle";
  // The cache only speeds up the sampling; the test runs without it.
  if (const int rc = ac_PrepareNbcPolynomial(pzCurve); rc != 0)
    ax_ReportError(kStep, rc, "ac_PrepareNbcPolynomial", kSrc, __LINE__);
  int32_t bCircle = 0;
  NW_CIRCLE* pzCircle = nullptr;
  if (const int rc = nwApNbCr(adTol, adTol[2], pzCurve, &bCircle, &pzCircle); rc != 0) {
    ax_ReportError(kStep, rc, "nwApNbCr", kSrc, __LINE__);
    return rc;
  }
  if (bCircle != 1) return ax_SetNbcType(pzCurve, NW_TYPE_GENERAL);
  int32_t bBad = 0;
  if (const int rc = gm_EvaluateAnalyticCurve(kLargeFactor * adTol[0], NW_TYPE_CIRCLE, pzCircle, &bBad); rc != 0) {
    void* pForm = pzCircle;
    nwFreGeo(&pForm);
    ax_ReportError(kStep, rc, "gm_EvaluateAnalyticCurve", kSrc, __LINE__);
    return rc;
  }
  if (bBad == 0) return ac_SetNbcCircle(pzCurve, pzCircle);
  void* pForm = pzCircle;
  nwFreGeo(&pForm);
  return ax_SetNbcType(pzCurve, NW_TYPE_GENERAL);
}
}  // namespace gm_AttachAnalyticCurve_cpp

int gm_AttachAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve) {
  using namespace gm_AttachAnalyticCurve_cpp;
  if (adTol == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t iType = 0;
  if (const int rc = ax_GetNbcType(pzCurve, &iType); rc != 0) {
    ax_ReportError(kName, rc, "ac_GetNbcType", kSrc, __LINE__);
    return rc;
  }
  if (iType == NW_TYPE_GENERAL || iType == -1) return 0;
  int32_t bHasForm = 0;
  if (const int rc = ac_CheckNbcAnalytic(pzCurve, &bHasForm); rc != 0) {
    ax_ReportError(kName, rc, "ac_CheckNbcAnalytic", kSrc, __LINE__);
    return rc;
  }
  if (bHasForm != 0) return 0;
  switch (iType) {
    case NW_TYPE_PLYLINE:
    case NW_TYPE_PARABOLA:
    case NW_TYPE_HYPERBOLA:
      return 0;
    case NW_TYPE_LINE:
      if (const int rc = st_AttachLine(adTol, pzCurve); rc != 0) {
        ax_ReportError(kName, rc, "st_AttachLine", kSrc, __LINE__);
        return rc;
      }
      return 0;
    case NW_TYPE_CIRCLE:
      if (const int rc = st_AttachCircle(adTol, pzCurve); rc != 0) {
        ax_ReportError(kName, rc, "st_AttachCircle", kSrc, __LINE__);
        return rc;
      }
      return 0;
    case NW_TYPE_ELLIPSE:
      // The ellipse test (gm_CrvIsEllipse over the conic classifier) is not in
      // this kernel yet: an unconfirmed ellipse is kept as a general curve
      // rather than carry a type nothing checked.
      return ax_SetNbcType(pzCurve, NW_TYPE_GENERAL);
    default:
      ax_ReportError(kName, 1, "Internal error", kSrc, __LINE__);
      return 1;
  }
}
