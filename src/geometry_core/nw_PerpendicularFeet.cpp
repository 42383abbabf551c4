#include "geometry_core/nw_PerpendicularFeet.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_LocalProjection.h"

namespace nw_PerpendicularFeet_cpp {

/// Bisection steps after which a piece is given up (each halves the piece, so
/// only a degenerate tolerance pair gets near it).
constexpr int kMaxIteration = 10000;
/// Farthest start of the nearest-point search (model length): any curve point
/// is closer.
constexpr double kFarDistance = 1e6;
/// Largest foot list of nwN1PtNb; it lives on the stack.
constexpr int32_t kMaxFeet = 10000;

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

bool SameSign(double a, double b) { return (a < 0.0) == (b < 0.0); }

/// One bisection state: the piece [a, c], its midpoint g and their cosines.
struct Piece {
  double t;
  double cosine;
  double point[3];
};

/// Evaluates the cosine at p.t; a failure pushes (nwNpPtSg, code).
int Cosine(const double tol[2], const double pnt[3], int32_t span, NW_CURVE* curve, Piece& p,
           int32_t code) {
  if (apCalCos(tol, pnt, span, p.t, curve, p.point, &p.cosine) != 0)
    return erPushCode("nwNpPtSg", code, "err in apCalCos()                ");
  return 0;
}

}  // namespace nw_PerpendicularFeet_cpp

int nwNpPtSg(const double tol[2], double /*step*/, int32_t span, double tmn, double tmx,
             const double pnt[3], NW_CURVE* curve, double* param) {
  using namespace nw_PerpendicularFeet_cpp;
  constexpr const char* kName = "nwNpPtSg";
  if (tol == nullptr || pnt == nullptr || curve == nullptr || param == nullptr || span < 0 ||
      span + 1 >= curve->mord + curve->ncpnt)
    return erPushCode(kName, 1, "illegal inputs ( tmn or tmx )    ");
  const double ctol = tol[0];
  const double eps = tol[1];
  if (!(tmn <= tmx)) return erPushCode(kName, 1, "illegal inputs ( tmn or tmx )    ");
  const double lo = curve->knot[span];
  const double hi = curve->knot[span + 1];
  if (tmn < lo - eps) return erPushCode(kName, 2, "illegal inputs ( tmn )           ");
  if (tmx > hi + eps) return erPushCode(kName, 3, "illegal inputs ( tmx )           ");
  // Evaluation in this span must not reach the next one.
  if (tmx > hi) tmx = hi - 0.25 * eps;
  if (0.5 * (tmx - tmn) <= eps) return -1;

  Piece a{tmn, 0.0, {}};
  Piece c{tmx, 0.0, {}};
  Piece g{0.5 * (tmn + tmx), 0.0, {}};
  for (int it = 0; it < kMaxIteration; ++it) {
    if (const int rc = Cosine(tol, pnt, span, curve, a, 4); rc != 0) return rc;
    if (std::fabs(a.cosine) < eps) {
      *param = a.t;
      return 0;
    }
    if (const int rc = Cosine(tol, pnt, span, curve, g, 5); rc != 0) return rc;
    if (std::fabs(g.cosine) < eps) {
      *param = g.t;
      return 0;
    }
    if (!SameSign(a.cosine, g.cosine)) {
      if (Dist(a.point, g.point) < ctol) {
        *param = 0.5 * (a.t + g.t);
        return 0;
      }
      c.t = g.t;
    } else {
      if (const int rc = Cosine(tol, pnt, span, curve, c, 8); rc != 0) return rc;
      if (std::fabs(c.cosine) < eps) {
        *param = c.t;
        return 0;
      }
      if (SameSign(c.cosine, g.cosine)) return -1;
      if (Dist(g.point, c.point) < ctol) {
        *param = 0.5 * (g.t + c.t);
        return 0;
      }
      a.t = g.t;
    }
    if (0.5 * (c.t - a.t) <= eps) return -1;
    g.t = 0.5 * (a.t + c.t);
  }
  return erPushCode(kName, 11, "over max iteration               ");
}

int nwNpPtNb(const double tol[2], const double pnt[3], NW_CURVE* curve, int32_t* count,
             double* params) {
  using namespace nw_PerpendicularFeet_cpp;
  constexpr const char* kName = "nwNpPtNb";
  if (tol == nullptr || pnt == nullptr || curve == nullptr || count == nullptr ||
      (params == nullptr && *count > 0) || curve->knot == nullptr || curve->mord < 1 ||
      curve->ncpnt < curve->mord)
    return erPushCode(kName, 1, "NULL pointer                     ");
  const double eps = tol[1];
  const int32_t k = std::max(*count, 0);
  *count = 0;
  const int32_t mord = curve->mord;
  const int32_t ncpnt = curve->ncpnt;
  const double* const K = curve->knot;
  const double start = K[mord - 1];
  const double end = K[ncpnt];

  std::vector<double> steps;
  std::vector<double> knots;
  std::vector<double> cuts;
  std::vector<double> feet;
  const size_t size = static_cast<size_t>(k) + 1 + static_cast<size_t>(ncpnt) + static_cast<size_t>(mord);
  try {
    steps.reserve(size);
    knots.reserve(size);
    cuts.reserve(2 * size);
    feet.reserve(static_cast<size_t>(k) + 1);
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 1, "can't alloc memory               ");
  }
  // k + 1 equal steps give k + 2 points from start to end.
  for (int32_t j = 0; j <= k + 1; ++j) steps.push_back(j == k + 1 ? end : start + (end - start) * j / (k + 1));
  for (int32_t j = mord - 1; j <= ncpnt - 1; ++j) knots.push_back(K[j]);
  std::vector<double> merged;
  merged.reserve(steps.size() + knots.size());
  std::merge(steps.begin(), steps.end(), knots.begin(), knots.end(), std::back_inserter(merged));
  for (const double t : merged)
    if (cuts.empty() || t - cuts.back() > eps) cuts.push_back(t);

  for (size_t j = 0; j + 1 < cuts.size(); ++j) {
    const double l = cuts[j];
    const double h = cuts[j + 1];
    if (h - l < eps) continue;
    int32_t span = 0;
    if (nwGetIs(tol, 0.5 * (l + h), &span, curve) != 0)
      return erPushCode(kName, 4, "err in nwGetIs()                 ");
    double step = 0.0;
    if (apStEPST(tol, span, curve, &step) != 0) return erPushCode(kName, 5, "err in apStEPST()                ");
    double t = 0.0;
    const int rc = nwNpPtSg(tol, step, span, l, h, pnt, curve, &t);
    if (rc > 0) return erPushCode(kName, 6, "err in nwNpPtSg()                ");
    if (rc < 0) continue;
    feet.push_back(t);
    if (static_cast<int32_t>(feet.size()) == k + 1) break;
  }
  const bool full = static_cast<int32_t>(feet.size()) == k + 1;
  const int32_t n = full ? k : static_cast<int32_t>(feet.size());
  std::copy(feet.begin(), feet.begin() + n, params);
  *count = n;
  return full ? -1 : 0;
}

int nwN1PtNb(const double tol[2], const double pnt[3], NW_CURVE* curve, double* param,
             double point[3]) {
  using namespace nw_PerpendicularFeet_cpp;
  constexpr const char* kName = "nwN1PtNb";
  if (tol == nullptr || pnt == nullptr || curve == nullptr || param == nullptr || point == nullptr ||
      curve->knot == nullptr)
    return erPushCode(kName, 1, "err in nwGtPtVc()                ");
  const double ctol = tol[0];
  const double eps = tol[1];
  *param = 0.0;
  double best = kFarDistance;
  const auto consider = [&](double t, int32_t code, bool* closer) {
    double q[3];
    if (nwGtPtVc(tol, 0, t, curve, q, nullptr, nullptr) != 0)
      return erPushCode(kName, code, "err in nwGtPtVc()                ");
    const double d = Dist(pnt, q);
    *closer = d < best;
    if (*closer) {
      best = d;
      *param = t;
      std::copy(q, q + 3, point);
    }
    return 0;
  };

  const double* const K = curve->knot;
  for (int32_t j = curve->mord - 1; j <= curve->ncpnt; ++j) {
    if (j > curve->mord - 1 && K[j] - K[j - 1] < eps) continue;
    bool closer = false;
    if (const int rc = consider(K[j], 1, &closer); rc != 0) return rc;
    if (closer && best < ctol) return 0;
  }

  const int64_t capacity = std::min<int64_t>(static_cast<int64_t>(curve->ncpnt) * curve->mord, kMaxFeet);
  double feet[kMaxFeet];
  int32_t n = static_cast<int32_t>(capacity);
  const int rcFeet = nwNpPtNb(tol, pnt, curve, &n, feet);
  if (rcFeet > 0) return erPushCode(kName, 4, "err in nwGtPtVc()                ");
  int result = rcFeet == -1 ? 0 : -1;
  for (int32_t j = 0; j < n; ++j) {
    bool closer = false;
    if (const int rc = consider(feet[j], 5, &closer); rc != 0) return rc;
    if (!closer) continue;
    result = 0;
    if (best < ctol) return 0;
  }
  return result;
}
