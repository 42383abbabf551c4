#include "geometry_core/nw_WholeCurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_Breakpoints.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_LocalProjection.h"

namespace nw_WholeCurve_cpp {


/// Weight magnitude below which the first control point counts as weightless.
constexpr double kFirstWeightTol = 1e-14;
/// Model-space extent below which a control polygon has collapsed to a point.
constexpr double kDegenerateExtent = 1e-4;

/// Two boxes overlap on every axis once widened by tol.
bool BoxesOverlap(const double lo1[3], const double hi1[3], const double lo2[3], const double hi2[3],
                  double tol) {
  for (int c = 0; c < 3; ++c) {
    if (lo1[c] > hi2[c] + tol || lo2[c] > hi1[c] + tol) return false;
  }
  return true;
}

/// Box of the piece [a, b] of the curve; 0, or spanCode / spanCode + 1 pushed.
int PieceBox(const double tol[2], double a, double b, NW_CURVE* curve, int spanCode, double lo[3],
             double hi[3]) {
  int32_t span = 0;
  if (nwGetIs(tol, a, &span, curve) != 0) return erPushCode("ap_CheckOpnCls", spanCode, "nwGetIs");
  if (nwBoxSeg(tol, span, a, b, curve, lo, hi) != 0) {
    return erPushCode("ap_CheckOpnCls", spanCode + 1, "nwBoxSeg");
  }
  return 0;
}

/// Frees the breakpoint list on every exit.
struct BreakFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};

}  // namespace nw_WholeCurve_cpp

int nwRevNbs(const NW_CURVE* crvp, NW_CURVE** revcrvpp) {
  using namespace nw_WholeCurve_cpp;
  constexpr const char* kName = "nwRevNbs";
  if (crvp == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp==NULL )");
  if (revcrvpp == nullptr || *revcrvpp != nullptr) return erPushCode(kName, 2, "illegal inputs (revcrvpp != NULL)");
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(crvp->mord, crvp->ncpnt, crvp->dim, crvp->ratflg, &raw) != 0) {
    return erPushCode(kName, 3, "err in nwAlcNbs2()");
  }
  NwCurvePtr rev(raw);
  const std::size_t nknot = nw_CurveCoord_h::KnotCount(crvp);
  const double end = crvp->knot[crvp->ncpnt];
  for (std::size_t k = 0; k < nknot; ++k) {
    nw_CurveCoord_h::WriteKnot(rev.get(), k, end - crvp->knot[nknot - 1 - k]);
  }
  const auto ncomp = static_cast<std::size_t>(ac_CurvePoint_h::StoredComponents(crvp));
  const auto n = static_cast<std::size_t>(crvp->ncpnt);
  nhReportBulkChange(&rev->tracker);
  for (std::size_t i = 0; i < n; ++i) {
    std::memcpy(rev->cpnt + i * ncomp, crvp->cpnt + (n - 1 - i) * ncomp, ncomp * sizeof(double));
  }
  nhTrackedSet(&rev->tracker, &rev->type, crvp->type);
  nhTrackedSet(&rev->tracker, &rev->clsflg, crvp->clsflg);
  nhTrackedSet(&rev->tracker, &rev->plnflg, crvp->plnflg);
  *revcrvpp = rev.release();
  return 0;
}

int nwCvDegn(const NW_CURVE* crvp, int32_t* degn) {
  using namespace nw_WholeCurve_cpp;
  constexpr const char* kName = "nwCvDegn";
  if (crvp == nullptr || degn == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  const double zero = nhGetUnderflowTol();
  double lo[3] = {0.0, 0.0, 0.0};
  double hi[3] = {0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < static_cast<std::size_t>(crvp->ncpnt); ++i) {
    double h[4];
    ac_CurvePoint_h::Point4(crvp, i, h);
    if (std::fabs(h[3]) < (i == 0 ? kFirstWeightTol : zero)) {
      return erPushCode(kName, i == 0 ? 2 : 3, "invalid weight (zero or negative)");
    }
    for (int c = 0; c < 3; ++c) {
      const double x = h[c] / h[3];
      lo[c] = i == 0 ? x : std::min(lo[c], x);
      hi[c] = i == 0 ? x : std::max(hi[c], x);
    }
  }
  *degn = hi[0] - lo[0] < kDegenerateExtent && hi[1] - lo[1] < kDegenerateExtent &&
                  hi[2] - lo[2] < kDegenerateExtent
              ? 1
              : 0;
  return 0;
}

int nwSclNbs(const double /*tol*/[2], NW_CURVE* crvp, const double fixed[3], const double factors[3]) {
  using namespace nw_WholeCurve_cpp;
  constexpr const char* kName = "nwSclNbs";
  if (crvp == nullptr || fixed == nullptr || factors == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp==NULL )");
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(crvp->ncpnt); ++i) {
    double h[4];
    ac_CurvePoint_h::Point4(crvp, i, h);
    // Homogeneous form of x' = c + f·(x - c): the weight stays.
    for (int j = 0; j < 3; ++j) h[j] = h[3] * fixed[j] + factors[j] * (h[j] - fixed[j] * h[3]);
    nw_CurveCoord_h::WritePoint4(crvp, i, h);
  }
  if (nwFreeCachedData(crvp) != 0) return erPushCode(kName, 2, "nwFreeCachedData");
  return 0;
}

int nwMovNbs(const double /*tol*/[2], NW_CURVE* crvp, const double vec[3]) {
  using namespace nw_WholeCurve_cpp;
  constexpr const char* kName = "nwMovNbs";
  if (crvp == nullptr || vec == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp )");
  for (std::size_t i = 0; i < static_cast<std::size_t>(crvp->ncpnt); ++i) {
    double h[4];
    ac_CurvePoint_h::Point4(crvp, i, h);
    for (int j = 0; j < 3; ++j) h[j] += h[3] * vec[j];
    nw_CurveCoord_h::WritePoint4(crvp, i, h);
  }
  if (nwFreeCachedData(crvp) != 0) return erPushCode(kName, 2, "error in nwFreeCachedData()");
  return 0;
}

int ap_CheckOpnCls(const double tol[2], double dtol, NW_CURVE* curve, int32_t* closed) {
  using namespace nw_WholeCurve_cpp;
  constexpr const char* kName = "ap_CheckOpnCls";
  if (tol == nullptr) return erPushCode(kName, 1, "NULL pointer");
  int32_t m = 0;
  double* raw = nullptr;
  if (nwGetNbcKnots(tol[1], curve, &m, &raw) != 0) return erPushCode(kName, 1, "nwGetNbcKnots");
  const std::unique_ptr<double, BreakFree> knots(raw);
  const double b = raw[0];
  const double a = raw[m - 1];
  double S[3], E[3];
  if (nwGtPtVc(tol, 0, b, curve, S, nullptr, nullptr) != 0 ||
      nwGtPtVc(tol, 0, a, curve, E, nullptr, nullptr) != 0) {
    return erPushCode(kName, 21, "nwGtPtVc");
  }
  int32_t result = 0;
  const auto answer = [&](int32_t value) {
    if (closed != nullptr) *closed = value;
    return 0;
  };
  if (std::hypot(S[0] - E[0], S[1] - E[1], S[2] - E[2]) < dtol) return answer(1);
  if (m > 2) {
    double lo1[3], hi1[3], lo2[3], hi2[3];
    if (const int rc = PieceBox(tol, raw[0], raw[1], curve, 11, lo1, hi1); rc != 0) return rc;
    if (const int rc = PieceBox(tol, raw[m - 2], raw[m - 1], curve, 13, lo2, hi2); rc != 0) return rc;
    if (!BoxesOverlap(lo1, hi1, lo2, hi2, tol[0])) return answer(0);
  }
  double f = 0.0;
  double g = 0.0;
  double df = 0.0;
  double dg = 0.0;
  if (nwCvPrp1(curve, S, a, nullptr, &f, &df, nullptr) != 0) return erPushCode(kName, 23, "nwCvPrp1");
  if (df < dtol && f - b > 2.0 * (a - f)) {
    if (nwCvPrp1(curve, E, b, nullptr, &g, &dg, nullptr) != 0) return erPushCode(kName, 24, "nwCvPrp1");
    result = dg < dtol && a - g > 2.0 * (g - b) ? 1 : 0;
  }
  return answer(result);
}
