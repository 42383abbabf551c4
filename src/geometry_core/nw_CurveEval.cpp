#include "geometry_core/nw_CurveEval.h"

#include <cmath>
#include <cstddef>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/ap_GtPtVc.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_PolyCurve.h"

namespace nw_CurveEval_cpp {

constexpr int kMaxOrder = 25;
// Parameter space, absolute: a knot difference below this is an empty span in
// the de Boor scheme whatever the tolerances, so the division is never attempted.
constexpr double kMinKnotDiff = 1e-17;

using bf_Vec3_h::Dot;
double Norm(const double a[3]) { return std::sqrt(Dot(a, a)); }
using bf_Vec3_h::Cross;
void Copy3(const double* from, double* to) {
  if (to == nullptr) return;
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

/// The levels of the de Boor scheme of order m at span iseg on p[0 .. m - 1]
/// (p[k] belongs to function iseg - m + 1 + k); p[m - 1] ends as the value at t.
/// False when a knot difference is below kMinKnotDiff.
bool DeBoorLevels(const double* knot, int iseg, int m, double t, double (*p)[4]) {
  const int first = iseg - m + 1;
  for (int r = 1; r < m; ++r) {
    for (int i = iseg; i >= first + r; --i) {
      const double d = knot[i + m - r] - knot[i];
      if (d < kMinKnotDiff) return false;
      const double a = (t - knot[i]) / d;
      double* pi = p[i - first];
      const double* pm = p[i - 1 - first];
      for (int k = 0; k < 4; ++k) pi[k] = a * pi[k] + (1.0 - a) * pm[k];
    }
  }
  return true;
}

/// Cartesian derivatives 1 .. n from the homogeneous ones (qt) by the quotient
/// rule, pt[0 .. 2] holding the point already.
void QuotientRule(const double* qt, double w, int n, double* pt) {
  for (int k = 1; k <= n; ++k) {
    double sum[3] = {0.0, 0.0, 0.0};
    double binom = 1.0;
    for (int i = 1; i <= k; ++i) {
      binom = binom * (k - i + 1) / i;
      const double wi = qt[4 * i + 3];
      const double* dki = pt + 3 * (k - i);
      for (int c = 0; c < 3; ++c) sum[c] += binom * wi * dki[c];
    }
    for (int c = 0; c < 3; ++c) pt[3 * k + c] = (qt[4 * k + c] - sum[c]) / w;
  }
}

}  // namespace nw_CurveEval_cpp

int nwDbrVc2(const double tol[2], double t, int iseg, int reqflg, const NW_CURVE* curve,
             NW_DEBOOR* dbr) {
  using namespace nw_CurveEval_cpp;
  constexpr const char* kName = "nwDbrVc2";
  // The local arrays hold one span of at most kMaxOrder points.
  if (curve == nullptr || tol == nullptr || curve->mord < 1 || curve->mord > kMaxOrder) {
    erPush(kName, 1, " illegal inputs ( curvp )");
    return 1;
  }
  const int mord = curve->mord;
  // pt and qt hold dbr->mord entries; an area made for a smaller order would overflow.
  if (dbr == nullptr || dbr->pt == nullptr || dbr->qt == nullptr || dbr->mord < mord) {
    erPush(kName, 2, " illegal inputs ( deboorp )");
    return 2;
  }
  if (reqflg < 0 || reqflg > mord - 1) {
    erPush(kName, 3, " illegal inputs ( reqflg )");
    return 3;
  }
  if (iseg < mord - 1 || iseg > curve->ncpnt - 1) {
    erPush(kName, 4, " illegal inputs ( iseg )");
    return 4;
  }
  for (int k = 0; k <= reqflg; ++k) {
    for (int c = 0; c < 3; ++c) dbr->pt[3 * k + c] = 0.0;
    for (int c = 0; c < 4; ++c) dbr->qt[4 * k + c] = 0.0;
  }
  const int first = iseg - mord + 1;
  double p[kMaxOrder][4];
  for (int i = 0; i < mord; ++i)
    ac_CurvePoint_h::Point4(curve, static_cast<std::size_t>(first + i), p[i]);
  double q[kMaxOrder][4];
  for (int i = 0; i < mord; ++i) {
    for (int c = 0; c < 4; ++c) q[i][c] = p[i][c];
  }
  const double* knot = curve->knot;
  if (!DeBoorLevels(knot, iseg, mord, t, p)) {
    erPush(kName, 7, " Zero divide in DeBoor formulation");
    return 7;
  }
  for (int c = 0; c < 4; ++c) dbr->qt[c] = p[mord - 1][c];
  for (int k = 1; k <= reqflg; ++k) {
    for (int i = iseg; i >= first + k; --i) {
      // Inside a non-empty span these differences are never zero.
      const double d = knot[i + mord - k] - knot[i];
      for (int c = 0; c < 4; ++c)
        q[i - first][c] = (mord - k) * (q[i - first][c] - q[i - 1 - first][c]) / d;
    }
    const int m = mord - k;
    double scratch[kMaxOrder][4];
    for (int i = 0; i < m; ++i) {
      for (int c = 0; c < 4; ++c) scratch[i][c] = q[k + i][c];
    }
    if (!DeBoorLevels(knot, iseg, m, t, scratch)) {
      erPush(kName, 8, " Zero divide in DeBoor formulation");
      return 8;
    }
    for (int c = 0; c < 4; ++c) dbr->qt[4 * k + c] = scratch[m - 1][c];
  }
  const double w = dbr->qt[3];
  if (!(std::fabs(w) >= tol[1])) {
    erPush(kName, 9, " Zero-weight control point in the curve");
    return 9;
  }
  for (int c = 0; c < 3; ++c) dbr->pt[c] = dbr->qt[c] / w;
  QuotientRule(dbr->qt, w, reqflg, dbr->pt);
  return 0;
}

int nwDbrVc(const double tol[2], double t, int iseg, int reqflg, NW_CURVE* curve) {
  constexpr const char* kName = "nwDbrVc";
  if (curve == nullptr) {
    erPush(kName, 1, " illegal inputs ( curvp )");
    return 1;
  }
  int32_t attached = -1;
  if (nwAtcDBR(curve, &attached) != 0 || curve->deBoorCox == nullptr) {
    erPush(kName, 2, " err in nwAtcDbr()");
    return 2;
  }
  if (nwDbrVc2(tol, t, iseg, reqflg, curve, curve->deBoorCox) != 0) {
    erPush(kName, 3, " err in nwDbrVc2()");
    return 3;
  }
  return 0;
}

int nwCvDiff(const double tol[2], int reqflg, double t, const NW_CURVE* curve, double pnt[3],
             double d1[3], double d2[3]) {
  using namespace nw_CurveEval_cpp;
  constexpr const char* kName = "nwCvDiff";
  if (curve == nullptr || curve->plcurv == nullptr) {
    if (ap_GtPtVc(tol, reqflg, t, curve, pnt, d1, d2) != 0) {
      erPush(kName, 2, "ap_GtPtVc");
      return 2;
    }
    return 0;
  }
  double lp[3];
  double ld1[3];
  double ld2[3];
  if (nwGtPtVP(tol, curve->plcurv, t, reqflg, lp, ld1, ld2) == 0) {
    if (reqflg < 0 || reqflg > 2) {
      erPush(kName, 3, "illegal inputs ( reqflg )");
      return 3;
    }
    Copy3(lp, pnt);
    if (reqflg >= 1) Copy3(ld1, d1);
    if (reqflg == 2) Copy3(ld2, d2);
    return 0;
  }
  // A parameter just outside the form (no tolerance there) is still on the
  // curve for the de Boor road; only its verdict counts.
  erClear();
  if (ap_GtPtVc(tol, reqflg, t, curve, pnt, d1, d2) != 0) {
    erPush(kName, 12, "ap_GtPtVc");
    return 12;
  }
  return 0;
}

int nwGtPtVc(const double tol[2], int reqflg, double t, const NW_CURVE* curve, double pnt[3],
             double d1[3], double nrm[3]) {
  using namespace nw_CurveEval_cpp;
  constexpr const char* kName = "nwGtPtVc";
  double ld1[3] = {0.0, 0.0, 0.0};
  double ld2[3] = {0.0, 0.0, 0.0};
  // The normal needs d1 even when the caller does not want it.
  double* const wantD1 = reqflg == 2 ? ld1 : d1;
  if (nwCvDiff(tol, reqflg, t, curve, pnt, wantD1, ld2) != 0) {
    erPush(kName, 1, "nwCvDiff");
    return 1;
  }
  if (reqflg != 2) return 0;
  Copy3(ld1, d1);
  if (nrm == nullptr) return 0;
  const double zero = tol[1];
  if (Norm(ld2) < zero) {
    nrm[0] = nrm[1] = nrm[2] = 0.0;
    return 0;
  }
  // (d1 × d2) × d1 is the part of d2 normal to d1, scaled by |d1|².
  double n[3];
  double m[3];
  Cross(ld1, ld2, n);
  Cross(n, ld1, m);
  if (bfVecUnt(zero, m, nrm) != 0) {
    erPush(kName, 3, "bfVecUnt");
    return 3;
  }
  return 0;
}

int nwCvVect(const NW_CURVE* curve, double t, int reqflg, double pnt[3], double tan[3]) {
  using namespace nw_CurveEval_cpp;
  constexpr const char* kName = "nwCvVect";
  if (curve == nullptr) {
    erPush(kName, 1, "illegal inputs ( crvp == NULL )");
    return 1;
  }
  if (reqflg != 0 && reqflg != 1) {
    erPush(kName, 2, "invalid request flag(should be 0or1)");
    return 2;
  }
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  double lp[3];
  double ld1[3];
  if (nwGtPtVc(tol, reqflg, t, curve, lp, ld1, nullptr) != 0) {
    erPush(kName, 4, "err in nwGtPtVc()");
    return 4;
  }
  Copy3(lp, pnt);
  if (reqflg == 1) Copy3(ld1, tan);
  return 0;
}

int nwGetCvt(const double tol[2], double t, NW_CURVE* curve, double cvt[3]) {
  using namespace nw_CurveEval_cpp;
  constexpr const char* kName = "nwGetCvt";
  int32_t iseg = 0;
  if (const int rc = nwGetIs(tol, t, &iseg, curve); rc != 0) {
    erPush(kName, 10 * rc + 1, "ER__GETIS");
    return 10 * rc + 1;
  }
  const int reqflg = curve->mord > 2 ? 2 : 1;
  if (const int rc = nwDbrVc(tol, t, iseg, reqflg, curve); rc != 0) {
    erPush(kName, 10 * rc + 2, "ER__DBRVC");
    return 10 * rc + 2;
  }
  const double* pt = curve->deBoorCox->pt;
  const double* d1 = pt + 3;
  // The work area of an order-2 curve has no slot for a second derivative.
  const double zeroD2[3] = {0.0, 0.0, 0.0};
  const double* d2 = reqflg == 2 ? pt + 6 : zeroD2;
  const double eps = tol[1];
  double b[3];
  double nDir[3];
  Cross(d1, d2, b);
  Cross(b, d1, nDir);
  const double lenB = Norm(b);
  const double lenN = Norm(nDir);
  if (Norm(d2) < eps || lenN < eps || lenB < eps) {
    if (cvt != nullptr) cvt[0] = cvt[1] = cvt[2] = 1.0 / eps;
    return -1;
  }
  const double len1 = Norm(d1);
  const double scale = len1 * len1 * len1 / lenB / lenN;
  if (cvt != nullptr) {
    for (int c = 0; c < 3; ++c) cvt[c] = nDir[c] * scale;
  }
  return 0;
}
