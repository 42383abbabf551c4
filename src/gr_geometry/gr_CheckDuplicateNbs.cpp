// Whether one NURBS curve lies on another, and whether two curves are
// duplicates: shortcuts for identical definitions and straight segments, then
// orientation from the terminals, a box rejection, and samples per knot span
// projected onto the reference.
#include "gr_geometry/gr_CheckDuplicateNbs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_LinearCurve.h"
#include "geometry_core/nw_LocalProjection.h"
#include "gr_geometry/gr_CalculateCurveLengthByPassPoints.h"
#include "gr_geometry/gr_CheckNbcOpnCls.h"
#include "gr_geometry/gr_Compare2NbcArray.h"
#include "gr_geometry/gr_CurveEntries.h"
#include "gr_geometry/gr_GetNbcKnots.h"
#include "gr_geometry/gr_Log.h"
#include "gr_geometry/gr_ThinEntries.h"
#include "gr_geometry/gr_WorkMemory.h"

namespace gr_CheckDuplicateNbs_cpp {
constexpr const char* kSrc = "src/gr_geometry/gr_CheckDuplicateNbs";
constexpr const char* kSame = "st_CheckSameNbs";
// Share of the other curve's length (and of its own range) by which the
// terminals of a closed curve are taken inside its ends.
constexpr double kClosedTerminalShare = 0.05;
// Share of a span by which a missed sample's search start is moved on.
constexpr double kRetryStep = 0.2;

int st_Fail(const char* acName, int iCode, const char* acStep, int iLine) {
  grLog(acName, iCode, acStep, kSrc, iLine);
  return iCode;
}

double st_Dist(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// Two reference points of one curve, start side first: the end control
/// points (open), or points a little inside the ends (closed).
int st_GetRefTerminals(const double* pdTol, double dTol, double dLenSelf, double dLenOther, const NW_CURVE* pzCrv,
                       bool bClosed, double azRef[2][3]) {
  constexpr const char* kName = "st_GetRefTerminals";
  if (!bClosed) {
    int32_t nPoint = 0;
    if (const int rc = ac_GetNbcNumCpt(pzCrv, &nPoint); rc != 0) return st_Fail(kName, 11, "ac_GetNbcNumCpt", __LINE__);
    if (ac_GetNbcCptOrd(pdTol[1], pzCrv, 0, azRef[0]) != 0) return st_Fail(kName, 13, "ac_GetNbcCptOrd", __LINE__);
    if (ac_GetNbcCptOrd(pdTol[1], pzCrv, nPoint - 1, azRef[1]) != 0)
      return st_Fail(kName, 15, "ac_GetNbcCptOrd", __LINE__);
    return 0;
  }
  double f = 0.0;
  if (dLenSelf > pdTol[1])
    f = std::clamp(std::min(kClosedTerminalShare * dLenOther, dTol) / dLenSelf, 0.0, kClosedTerminalShare);
  double t0 = 0.0, t1 = 0.0;
  if (gr_GetCurveParamRange(pzCrv, &t0, &t1) != 0) return st_Fail(kName, 21, "gr_GetCurveParamRange", __LINE__);
  if (nwGtPtVc(pdTol, 0, (1.0 - f) * t0 + f * t1, pzCrv, azRef[0], nullptr, nullptr) != 0 ||
      nwGtPtVc(pdTol, 0, (1.0 - f) * t1 + f * t0, pzCrv, azRef[1], nullptr, nullptr) != 0)
    return st_Fail(kName, 22, "nwGtPtVc", __LINE__);
  return 0;
}

/// Orientation of B against A and the distances between matching terminals.
int st_CalcTerminalMovement(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, bool* pbReversed,
                            double* pdMoveStart, double* pdMoveEnd) {
  constexpr const char* kName = "st_CalcTerminalMovement";
  double dLenA = 0.0, dLenB = 0.0;
  if (gr_CalculateCurveLengthByPassPoints(pdTol, pzCrv0, &dLenA) != 0)
    return st_Fail(kName, 1, "gr_CalculateCurveLengthByPassPoints", __LINE__);
  if (gr_CalculateCurveLengthByPassPoints(pdTol, pzCrv1, &dLenB) != 0)
    return st_Fail(kName, 2, "gr_CalculateCurveLengthByPassPoints", __LINE__);
  int32_t bClosedA = 0, bClosedB = 0;
  if (gr_CheckNbcOpnCls(pdTol, dTol, pzCrv0, &bClosedA) != 0) return st_Fail(kName, 3, "gr_CheckNbcOpnCls", __LINE__);
  if (gr_CheckNbcOpnCls(pdTol, dTol, pzCrv1, &bClosedB) != 0) return st_Fail(kName, 4, "gr_CheckNbcOpnCls", __LINE__);
  bool bClosed = bClosedA == 1 || bClosedB == 1;
  double a[2][3] = {}, b[2][3] = {};
  auto terminals = [&](bool bMode) {
    if (st_GetRefTerminals(pdTol, dTol, dLenA, dLenB, pzCrv0, bMode, a) != 0)
      return st_Fail(kName, 11, "st_GetRefTerminals", __LINE__);
    if (st_GetRefTerminals(pdTol, dTol, dLenB, dLenA, pzCrv1, bMode, b) != 0)
      return st_Fail(kName, 12, "st_GetRefTerminals", __LINE__);
    return 0;
  };
  if (const int rc = terminals(bClosed); rc != 0) return rc;
  double ss = st_Dist(b[0], a[0]), se = st_Dist(b[1], a[0]), es = st_Dist(b[0], a[1]), ee = st_Dist(b[1], a[1]);
  const double m = std::min(se, es);
  *pbReversed = m < ss && m <= ee;
  if (bClosed) {
    // The orientation holds; the movements are those of the true ends.
    if (const int rc = terminals(false); rc != 0) return rc;
    ss = st_Dist(b[0], a[0]), se = st_Dist(b[1], a[0]), es = st_Dist(b[0], a[1]), ee = st_Dist(b[1], a[1]);
  }
  *pdMoveStart = *pbReversed ? se : ss;
  *pdMoveEnd = *pbReversed ? es : ee;
  return 0;
}

/// *pbDup := 1 when both curves are straight within dTol and their ends match
/// (in either order) so closely that the end gap plus both deviations stays
/// within dTol.
int st_CheckCurvesDuplicate(const double* pdTol, double dTol, const NW_CURVE* pzCrv0, const NW_CURVE* pzCrv1,
                            int32_t* pbDup) {
  constexpr const char* kName = "st_CheckCurvesDuplicate";
  if (pbDup == nullptr) return st_Fail(kName, 1, "null pointer", __LINE__);
  *pbDup = 0;
  double a[2][3] = {}, b[2][3] = {}, adDir[3] = {};
  double dDevA = 0.0, dDevB = 0.0;
  int32_t bLinear = 0;
  if (nwIsLinearCurveWithCpt(pdTol, dTol, pzCrv0, &bLinear, a, adDir, &dDevA) != 0)
    return st_Fail(kName, 2, "nwIsLinearCurveWithCpt", __LINE__);
  if (bLinear != 1) return 0;
  if (nwIsLinearCurveWithCpt(pdTol, dTol, pzCrv1, &bLinear, b, adDir, &dDevB) != 0)
    return st_Fail(kName, 2, "nwIsLinearCurveWithCpt", __LINE__);
  if (bLinear != 1) return 0;
  double m = 0.0;
  if (st_Dist(a[0], b[0]) < dTol && st_Dist(a[1], b[1]) < dTol) {
    m = std::max(st_Dist(a[0], b[0]), st_Dist(a[1], b[1]));
  } else if (st_Dist(a[0], b[1]) < dTol && st_Dist(a[1], b[0]) < dTol) {
    m = std::max(st_Dist(a[0], b[1]), st_Dist(a[1], b[0]));
  } else {
    return 0;
  }
  *pbDup = m + dDevA + dDevB <= dTol ? 1 : 0;
  return 0;
}

/// Whether the curve's knot vector reads the same from either end (spacing
/// within dTolParam). Unreadable knots count as not symmetric.
bool st_IsKnotVectorSymmetric(double dTolParam, const NW_CURVE* pzCrv) {
  int32_t nKnot = 0;
  if (nwGetInt(pzCrv, nullptr, nullptr, &nKnot) != 0 || nKnot < 2) return false;
  double k0 = 0.0, kN = 0.0;
  if (ac_GetNbcKnot(pzCrv, 0, &k0) != 0 || ac_GetNbcKnot(pzCrv, nKnot - 1, &kN) != 0) return false;
  for (int32_t i = 1; i < nKnot - 1; ++i) {
    double ki = 0.0, kj = 0.0;
    if (ac_GetNbcKnot(pzCrv, i, &ki) != 0 || ac_GetNbcKnot(pzCrv, nKnot - 1 - i, &kj) != 0) return false;
    if (std::fabs((ki - k0) - (kN - kj)) > dTolParam) return false;
  }
  return true;
}

/// The shortcuts of the full test: identical definitions (also reversed) and
/// two matching straight segments. *pbSame := 1 when either decides.
int st_CheckByDefinition(const double* pdTol, double dTol, const NW_CURVE* pzCrv0, const NW_CURVE* pzCrv1,
                         int32_t* pbSame) {
  int32_t lOrient = 0;
  if (const int rc = gr_AreCompletelySameNbc(pdTol, dTol, 1, pzCrv0, pzCrv1, pbSame, &lOrient); rc != 0)
    return st_Fail(kSame, rc, "gr_AreCompletelySameNbc2", __LINE__);
  // The definitions compare knots index by index also for a reversed pair,
  // which is the reversed curve only when the knots read the same both ways;
  // any other pair is left to the sampling.
  if (*pbSame == 1 && lOrient == -1 && !st_IsKnotVectorSymmetric(pdTol[1], pzCrv0)) *pbSame = 0;
  if (*pbSame == 1) return 0;
  if (const int rc = st_CheckCurvesDuplicate(pdTol, dTol, pzCrv0, pzCrv1, pbSame); rc != 0)
    return st_Fail(kSame, rc, "st_CheckCurvesDuplicate", __LINE__);
  return 0;
}

/// *pbPossible := 0 when an end of A (of pdRange) lies outside B's control
/// box grown by dTol.
int st_CheckDuplicateRoughly(const double* pdTol, double dTol, const NW_CURVE* pzCrv0, const NW_CURVE* pzCrv1,
                             const double* pdRange, bool* pbPossible, double* pdFailParam) {
  constexpr const char* kName = "st_CheckDuplicateRoughly";
  *pbPossible = true;
  double t0 = 0.0, t1 = 0.0;
  if (gr_GetCurveParamRange(pzCrv0, &t0, &t1) != 0) return st_Fail(kName, 1, "gr_GetCurveParamRange", __LINE__);
  if (pdRange != nullptr) {
    t0 = std::max(t0, pdRange[0]);
    t1 = std::min(t1, pdRange[1]);
  }
  double adMin[3] = {}, adMax[3] = {};
  if (nwBoxNbs2(pdTol, pzCrv1, 3, adMin, adMax) != 0) return st_Fail(kName, 2, "nwBoxNbs2", __LINE__);
  for (const double t : {t0, t1}) {
    double p[3] = {};
    if (gr_gtptvc(pdTol, 0, t, pzCrv0, p, nullptr, nullptr) != 0) return st_Fail(kName, 2, "gr_gtptvc", __LINE__);
    for (int k = 0; k < 3; ++k) {
      if (p[k] < adMin[k] - dTol || p[k] > adMax[k] + dTol) {
        *pbPossible = false;
        if (pdFailParam != nullptr) *pdFailParam = t;
        return 0;
      }
    }
  }
  return 0;
}

/// A's distinct knots, clipped to pdRange (r0, r1) with e = pdTol[1].
std::vector<double> st_ClipKnots(const double* adKnot, int32_t nKnot, const double* pdRange, double e) {
  std::vector<double> vecKnot(adKnot, adKnot + nKnot);
  if (pdRange == nullptr || nKnot == 0) return vecKnot;
  const double r0 = pdRange[0], r1 = pdRange[1];
  std::vector<bool> vecDrop(vecKnot.size(), false);
  const size_t last = vecKnot.size() - 1;
  if (vecKnot[0] < r0 - e) {
    vecKnot[0] = r0;
    for (size_t i = 1; i < vecKnot.size(); ++i)
      if (vecKnot[i] < r0 + e) vecDrop[i] = true;
  }
  if (vecKnot[last] > r1 + e) {
    if (!vecDrop[last]) vecKnot[last] = r1;
    for (size_t i = 0; i < last; ++i)
      if (vecKnot[i] > r1 - e) vecDrop[i] = true;
  }
  std::vector<double> vecKept;
  for (size_t i = 0; i < vecKnot.size(); ++i)
    if (!vecDrop[i]) vecKept.push_back(vecKnot[i]);
  return vecKept;
}

struct Outputs {
  int32_t* pbSame;
  double* pdStartParam;
  double* pdEndParam;
  double* pdMaxDist;
  double* pdParamRange;
  double* pdFailParam;
};

/// The on-curve test; bFull adds the duplicate shortcuts and refuses a pair
/// whose matching terminals lie farther than dTol apart.
int st_CheckSameNbs(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, const double* pdRange,
                    bool bFull, const Outputs& z) {
  if (z.pbSame == nullptr || pdTol == nullptr || pzCrv0 == nullptr || pzCrv1 == nullptr)
    return st_Fail(kSame, 1, "NULL pointer", __LINE__);
  *z.pbSame = 0;
  if (z.pdMaxDist != nullptr) *z.pdMaxDist = -1.0;
  if (z.pdParamRange != nullptr) {
    z.pdParamRange[0] = std::numeric_limits<double>::infinity();
    z.pdParamRange[1] = -std::numeric_limits<double>::infinity();
  }
  if (bFull) {
    if (const int rc = st_CheckByDefinition(pdTol, dTol, pzCrv0, pzCrv1, z.pbSame); rc != 0) return rc;
    if (*z.pbSame == 1) return 0;
  }
  for (NW_CURVE* pzCrv : {pzCrv0, pzCrv1})
    if (const int rc = ac_PrepareNbcPolynomial(pzCrv); rc != 0)
      grLogAndFlush(kSame, rc, "ac_PrepareNbcPolynomial", kSrc, __LINE__);

  bool bReversed = false;
  double dMoveStart = 0.0, dMoveEnd = 0.0;
  if (const int rc = st_CalcTerminalMovement(pdTol, dTol, pzCrv0, pzCrv1, &bReversed, &dMoveStart, &dMoveEnd); rc != 0)
    return st_Fail(kSame, rc, "st_CalcTerminalMovement", __LINE__);
  if (bFull && (dMoveStart > dTol || dMoveEnd > dTol)) return 0;
  bool bPossible = true;
  if (const int rc = st_CheckDuplicateRoughly(pdTol, dTol, pzCrv0, pzCrv1, pdRange, &bPossible, z.pdFailParam);
      rc != 0)
    return st_Fail(kSame, rc, "st_CheckDuplicateRoughly", __LINE__);
  if (!bPossible) return 0;

  int32_t iOrderA = 0, iOrderB = 0, iRationalA = 0;
  if (const int rc = ac_GetNbcOrder(pzCrv0, &iOrderA); rc != 0) return st_Fail(kSame, rc, "ac_GetNbcOrder", __LINE__);
  if (const int rc = ac_GetNbcOrder(pzCrv1, &iOrderB); rc != 0) return st_Fail(kSame, rc, "ac_GetNbcOrder", __LINE__);
  if (const int rc = ac_GetNbcRational(pzCrv0, &iRationalA); rc != 0)
    return st_Fail(kSame, rc, "ac_GetNbcRational", __LINE__);
  int32_t nKnot = 0;
  double* adKnot = nullptr;
  if (const int rc = gr_GetNbcKnots(pdTol[1], pzCrv0, &nKnot, &adKnot); rc != 0)
    return st_Fail(kSame, rc, "gr_GetNbcKnots", __LINE__);
  const std::vector<double> vecKnot = st_ClipKnots(adKnot, nKnot, pdRange, pdTol[1]);
  ts_free(&adKnot);

  double b0 = 0.0, b1 = 0.0;
  if (const int rc = gr_GetCurveParamRange(pzCrv1, &b0, &b1); rc != 0)
    return st_Fail(kSame, rc, "gr_GetCurveParamRange", __LINE__);
  double v = bReversed ? b1 : b0;
  int32_t nSpan = std::max(iOrderA, iOrderB);
  if (nSpan == 3) nSpan = 4;
  if (iRationalA == 1) nSpan *= 3;

  double dMax = 0.0;
  bool bFirst = true;
  const size_t nKnots = vecKnot.size();
  for (size_t j = 0; j + 1 < nKnots; ++j) {
    const double E = (vecKnot[j + 1] - vecKnot[j]) / nSpan;
    const int32_t nSample = j + 2 == nKnots ? nSpan + 1 : nSpan;
    double t = vecKnot[j];
    for (int32_t i = 0; i < nSample; ++i, t += E) {
      double P[3] = {}, F[3] = {};
      if (const int rc = gr_gtptvc(pdTol, 0, t, pzCrv0, P, nullptr, nullptr); rc != 0)
        return st_Fail(kSame, rc, "gr_gtptvc", __LINE__);
      double w = v, D = 0.0;
      int32_t iEnd = 0;
      if (const int rc = nwCvPrp1(pzCrv1, P, v, F, &w, &D, &iEnd); rc != 0)
        return st_Fail(kSame, rc, "nwCvPrp1", __LINE__);
      if (D > dTol) {
        if (const int rc = nwCvPrp0(pzCrv1, P, F, &w, &D, &iEnd); rc != 0)
          return st_Fail(kSame, rc, "nwCvPrp0", __LINE__);
        if (D > dTol) {
          if (std::fabs(w - v) >= pdTol[1]) {
            if (z.pdFailParam != nullptr) *z.pdFailParam = t;
            return 0;
          }
          const double vRetry = std::clamp(bReversed ? v - kRetryStep * E : v + kRetryStep * E, b0, b1);
          if (const int rc = nwCvPrp1(pzCrv1, P, vRetry, F, &w, &D, &iEnd); rc != 0)
            return st_Fail(kSame, rc, "nwCvPrp1", __LINE__);
          if (D > dTol) {
            if (z.pdFailParam != nullptr) *z.pdFailParam = t;
            return 0;
          }
        }
      }
      v = w;
      if (z.pdParamRange != nullptr) {
        z.pdParamRange[0] = std::min(z.pdParamRange[0], w);
        z.pdParamRange[1] = std::max(z.pdParamRange[1], w);
      }
      if (bFirst && z.pdStartParam != nullptr) *z.pdStartParam = w;
      bFirst = false;
      if (z.pdEndParam != nullptr) *z.pdEndParam = w;
      dMax = std::max(dMax, D);
    }
  }
  *z.pbSame = 1;
  if (z.pdMaxDist != nullptr) *z.pdMaxDist = dMax;
  return 0;
}
}  // namespace gr_CheckDuplicateNbs_cpp

int gm_CheckOnNbs4(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, const double* pdRange,
                   int32_t* pbSame, double* pdStartParam, double* pdEndParam, double* pdMaxDist,
                   double* pdParamRange, double* pdFailParam) {
  using namespace gr_CheckDuplicateNbs_cpp;
  const Outputs z{pbSame, pdStartParam, pdEndParam, pdMaxDist, pdParamRange, pdFailParam};
  return st_CheckSameNbs(pdTol, dTol, pzCrv0, pzCrv1, pdRange, false, z);
}

int gr_CheckDuplicateNbs2(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbDup) {
  using namespace gr_CheckDuplicateNbs_cpp;
  constexpr const char* kName = "gr_CheckDuplicateNbs2";
  const Outputs z{pbDup, nullptr, nullptr, nullptr, nullptr, nullptr};
  if (const int rc = st_CheckSameNbs(pdTol, dTol, pzCrv0, pzCrv1, nullptr, true, z); rc != 0)
    return st_Fail(kName, rc, "gr_CheckDuplicateNbs", __LINE__);
  if (*pbDup == 0) return 0;
  if (const int rc = st_CheckSameNbs(pdTol, dTol, pzCrv1, pzCrv0, nullptr, true, z); rc != 0)
    return st_Fail(kName, rc, "gr_CheckDuplicateNbs", __LINE__);
  return 0;
}

int gm_CheckDuplicateNbs2(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbDup) {
  return gr_CheckDuplicateNbs2(pdTol, dTol, pzCrv0, pzCrv1, pbDup);
}

int gr_CheckDuplicateNbs(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbDup) {
  using namespace gr_CheckDuplicateNbs_cpp;
  const Outputs z{pbDup, nullptr, nullptr, nullptr, nullptr, nullptr};
  return st_CheckSameNbs(pdTol, dTol, pzCrv0, pzCrv1, nullptr, true, z);
}

int gr_CheckOnNbs2(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbOn,
                   double* pdStartParam, double* pdEndParam) {
  using namespace gr_CheckDuplicateNbs_cpp;
  const Outputs z{pbOn, pdStartParam, pdEndParam, nullptr, nullptr, nullptr};
  return st_CheckSameNbs(pdTol, dTol, pzCrv0, pzCrv1, nullptr, false, z);
}
