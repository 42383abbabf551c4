#include "geometry_core/nw_LineDegree.h"

#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/er_ErrorStack.h"

namespace nw_LineDegree_cpp {

// Orders beyond this are refused: the raised curve must stay within the
// orders that the polynomial forms and the de Boor tables serve.
constexpr int32_t kMaxRaiseOrder = 20;

/// Knots [from, from + count) are one value within eu (exactly equal when eu is 0).
bool OneValue(const double* knot, int32_t from, int32_t count, double eu) {
  for (int32_t i = from + 1; i < from + count; ++i) {
    if (std::fabs(knot[i] - knot[from]) > eu) return false;
  }
  return true;
}

/// The knots of k + n values (order k, degree p) clamp both ends and repeat
/// each of the e - 1 inner break values p times.
bool BezierKnots(const double* knot, int32_t k, int32_t n, int32_t e, double eu) {
  const int32_t p = k - 1;
  if (!OneValue(knot, 0, k, eu) || !OneValue(knot, n, k, eu)) return false;
  for (int32_t l = 1; l < e; ++l) {
    if (!OneValue(knot, k + (l - 1) * p, p, eu)) return false;
  }
  return true;
}

}  // namespace nw_LineDegree_cpp

int nwCvLnNb(const double tol[2], int32_t flag, const double p[3], const double q[3],
             NW_CURVE** crvpp) {
  using namespace nw_LineDegree_cpp;
  constexpr const char* kName = "nwCvLnNb";
  (void)tol;
  if (crvpp == nullptr || *crvpp != nullptr) return erPushCode(kName, 1, "illegal inputs ( crvpp )");
  if (p == nullptr || q == nullptr) return erPushCode(kName, 1, "NULL pointer");
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(2, 2, -1, 0, &raw) != 0) return erPushCode(kName, 2, "err in nwAlcNbs2()");
  // dim -1 and ratflg 0 store (x, y, z, w) per point.
  double* cp = raw->cpnt;
  for (int c = 0; c < 3; ++c) {
    cp[c] = p[c];
    cp[4 + c] = flag != 0 ? p[c] + q[c] : q[c];
  }
  cp[3] = 1.0;
  cp[7] = 1.0;
  raw->knot[0] = raw->knot[1] = 0.0;
  raw->knot[2] = raw->knot[3] = 1.0;
  *crvpp = raw;
  return 0;
}

int nwDu1Nbs(const double tol[2], const NW_CURVE* crvp, NW_CURVE** crvpp) {
  using namespace nw_LineDegree_cpp;
  constexpr const char* kName = "nwDu1Nbs";
  if (crvp == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp  )");
  if (crvpp == nullptr || *crvpp != nullptr) return erPushCode(kName, 2, "illegal inputs ( crvpp )");
  const int32_t k = crvp->mord;
  const int32_t n = crvp->ncpnt;
  if (k < 2 || k > kMaxRaiseOrder) return erPushCode(kName, 3, "illegal order");
  const int32_t p = k - 1;
  const int32_t e = (n - 1) / p;
  if (n < 2 || e * p + 1 != n) return erPushCode(kName, 4, "illegal number of control points");
  // Raising segment by segment is exact only on Bezier segments; any other
  // knot vector would give a different curve without a word.
  const double eu = tol != nullptr ? tol[1] : 0.0;
  if (!BezierKnots(crvp->knot, k, n, e, eu)) {
    return erPushCode(kName, 6, "knots are not of Bezier form");
  }
  int32_t ncomp = 0;
  NW_CURVE* raw = nullptr;
  if (nwGetCmpCtp(crvp, &ncomp) != 0 ||
      nwAlcNbs2(k + 1, n + e, crvp->dim, crvp->ratflg, &raw) != 0) {
    return erPushCode(kName, 5, "err in nwAlcNbs2()");
  }
  NwCurvePtr raised(raw);

  const double* K = crvp->knot;
  double* R = raised->knot;
  const int32_t lastIn = k + n - 1;
  const int32_t lastOut = (k + 1) + (n + e) - 1;
  for (int32_t i = 0; i <= k; ++i) {
    R[i] = K[0];
    R[lastOut - i] = K[lastIn];
  }
  for (int32_t l = 0; l < e; ++l) {
    for (int32_t d = 1; d <= p; ++d) R[k + l * k + d] = K[p * (l + 1) + d];
    R[k * (l + 2)] = K[p * (l + 2)];
  }

  const std::size_t nc = static_cast<std::size_t>(ncomp);
  for (int32_t l = 0; l < e; ++l) {
    const double* P = crvp->cpnt + static_cast<std::size_t>(l) * p * nc;
    double* Q = raised->cpnt + static_cast<std::size_t>(l) * k * nc;
    for (std::size_t c = 0; c < nc; ++c) {
      Q[c] = P[c];
      Q[k * nc + c] = P[p * nc + c];
      for (int32_t i = 1; i < k; ++i) {
        const double a = static_cast<double>(i) / k;
        Q[i * nc + c] = (P[(i - 1) * nc + c] - P[i * nc + c]) * a + P[i * nc + c];
      }
    }
  }
  *crvpp = raised.release();
  return 0;
}
