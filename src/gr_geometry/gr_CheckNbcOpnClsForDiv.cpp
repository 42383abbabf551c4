// Closed-for-division test of a NURBS curve: cheap reasons for "open" first,
// then the projections of each end near the other.
#include "gr_geometry/gr_CheckNbcOpnClsForDiv.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/bf_Box.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_RangeOfVector.h"
#include "gr_geometry/gr_CheckNbcOpnCls.h"
#include "gr_geometry/gr_CurveEntries.h"
#include "gr_geometry/gr_GetNbcKnots.h"
#include "gr_geometry/gr_GetNbcTerminals.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_CheckNbcOpnClsForDiv_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckNbcOpnClsForDiv";
constexpr const char* kName = "gr_CheckNbcOpnClsForDiv";
// nwGetRangeOfVector's status for a chord too short to give a direction.
constexpr int kNoChord = 255;

int st_Fail(int iCode, const char* acCallee, int iLine) {
  grLog(kName, iCode, acCallee, kSrc, iLine);
  return iCode;
}

double st_Dist(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

/// The box (minima, maxima) of the piece [a, b] of span s.
int st_SpanBox(const double* pdTol, double a, double b, NW_CURVE* pzCurve, int iSpanCode, double adBox[6]) {
  int32_t lSpan = 0;
  if (nwGetIs(pdTol, a, &lSpan, pzCurve) != 0) return st_Fail(iSpanCode, "nwGetIs", __LINE__);
  if (nwBoxSeg(pdTol, lSpan, a, b, pzCurve, adBox, adBox + 3) != 0)
    return st_Fail(iSpanCode + 1, "nwBoxSeg", __LINE__);
  return 0;
}

/// Whether the polygon runs forward along its chord and the curve advances
/// along it between its first and last inner knot: such a curve cannot close.
int st_RunsForward(const double* pdTol, NW_CURVE* pzCurve, const std::vector<double>& vecKnot, bool* pbForward) {
  *pbForward = false;
  int32_t bInside = 0;
  double adAxis[3] = {};
  const int rc = nwGetRangeOfVector(pdTol, std::numbers::pi / 2.0, 1, pzCurve, &bInside, nullptr, adAxis);
  if (rc == kNoChord) {
    erClear();
    return 0;
  }
  if (rc != 0) return st_Fail(3, "nwGetRangeOfVector", __LINE__);
  if (bInside != 1) return 0;
  double p0[3] = {}, p1[3] = {};
  if (gr_gtptvc(pdTol, 0, vecKnot[1], pzCurve, p0, nullptr, nullptr) != 0) return st_Fail(4, "gr_gtptvc", __LINE__);
  if (gr_gtptvc(pdTol, 0, vecKnot[vecKnot.size() - 2], pzCurve, p1, nullptr, nullptr) != 0)
    return st_Fail(5, "gr_gtptvc", __LINE__);
  const double dAlong = (p1[0] - p0[0]) * adAxis[0] + (p1[1] - p0[1]) * adAxis[1] + (p1[2] - p0[2]) * adAxis[2];
  *pbForward = dAlong > pdTol[0];
  return 0;
}
}  // namespace gr_CheckNbcOpnClsForDiv_cpp

int gr_CheckNbcOpnClsForDiv(const KgrSettingContext* pzCtx, const double* pdTol, double dTol, NW_CURVE* pzCurve,
                            int32_t* plFlag) {
  using namespace gr_CheckNbcOpnClsForDiv_cpp;
  if (pdTol == nullptr || plFlag == nullptr) return st_Fail(31, "NULL pointer", __LINE__);
  *plFlag = 0;
  int32_t lOwn = 0;
  if (gr_CheckNbcOpnCls(pdTol, dTol, pzCurve, &lOwn) != 0) return st_Fail(1, "gr_CheckNbcOpnCls", __LINE__);
  if (lOwn == 1 || lOwn == 2) {
    *plFlag = lOwn;
    return 0;
  }
  int32_t nKnot = 0;
  double* adKnot = nullptr;
  if (gr_GetNbcKnots(pdTol[1], pzCurve, &nKnot, &adKnot) != 0) return st_Fail(2, "gr_GetNbcKnots", __LINE__);
  const std::vector<double> vecKnot(adKnot, adKnot + nKnot);
  ts_free(&adKnot);
  if (vecKnot.size() < 3) return 0;

  bool bForward = false;
  if (const int rc = st_RunsForward(pdTol, pzCurve, vecKnot, &bForward); rc != 0) return rc;
  if (bForward) return 0;

  double adFirst[6] = {}, adLast[6] = {};
  if (const int rc = st_SpanBox(pdTol, vecKnot[0], vecKnot[1], pzCurve, 11, adFirst); rc != 0) return rc;
  const size_t m = vecKnot.size();
  if (const int rc = st_SpanBox(pdTol, vecKnot[m - 2], vecKnot[m - 1], pzCurve, 13, adLast); rc != 0) return rc;
  if (bfBoxOverlap(pdTol[0], 3, adFirst, adLast) != 1) return 0;

  double adStart[3] = {}, adEnd[3] = {};
  if (gr_GetNbcTerminals(pdTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
    return st_Fail(21, "gr_GetNbcTerminals", __LINE__);
  double t0 = 0.0, t1 = 0.0;
  if (gr_GetCurveParamRange(pzCurve, &t0, &t1) != 0) return st_Fail(22, "gr_GetCurveParamRange", __LINE__);
  if (pzCtx != nullptr && pzCtx->lAvoidCreatingSmallElement != 0 && st_Dist(adStart, adEnd) < dTol) {
    double dLength = -1.0;
    if (nwLenNbs(pdTol, t0, t1, pzCurve, &dLength) != 0) {
      grLogAndFlush(kName, 0, "nwLenNbs", kSrc, __LINE__);
      dLength = -1.0;
    }
    if (dLength < dTol) return 0;
  }

  double adFoot[3] = {}, p = 0.0, d = 0.0;
  int32_t iEnd = 0;
  if (nwCvPrp1(pzCurve, adStart, t1, adFoot, &p, &d, &iEnd) != 0) return st_Fail(23, "nwCvPrp1", __LINE__);
  if (d > dTol || !(p - t0 > 2.0 * (t1 - p))) return 0;
  if (nwCvPrp1(pzCurve, adEnd, t0, adFoot, &p, &d, &iEnd) != 0) return st_Fail(24, "nwCvPrp1", __LINE__);
  if (d > dTol || !(t1 - p > 2.0 * (p - t0))) return 0;
  *plFlag = 1;
  return 0;
}
