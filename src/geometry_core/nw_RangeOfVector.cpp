// The cone of a control polygon about its chord.
#include "geometry_core/nw_RangeOfVector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_RangeOfVector_cpp {
constexpr const char* kName = "nwGetRangeOfVector";

/// The Cartesian control point i; false for a weight below u in magnitude.
bool st_Point(double u, const NW_CURVE* crvp, int32_t i, double p[3]) {
  double h[4] = {};
  if (ac_GetNbcCptHom(crvp, i, h) != 0 || std::fabs(h[3]) < u) return false;
  for (int k = 0; k < 3; ++k) p[k] = h[k] / h[3];
  return true;
}
}  // namespace nw_RangeOfVector_cpp

int nwGetRangeOfVector(const double tol[2], double angle, int32_t useangle, const NW_CURVE* crvp, int32_t* inside,
                       double* range, double axis[3]) {
  using namespace nw_RangeOfVector_cpp;
  if (tol == nullptr || crvp == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (useangle != 0 && !(angle >= 0.0 && angle <= std::numbers::pi)) return erPushCode(kName, 2, "invalid angle");
  const double u = tol[1];
  int32_t n = 0;
  if (nwGetInt(crvp, nullptr, &n, nullptr) != 0) return erPushCode(kName, 1, "NULL pointer");
  double p0[3] = {}, p1[3] = {};
  if (!st_Point(u, crvp, 0, p0) || !st_Point(u, crvp, n - 1, p1)) return erPushCode(kName, 3, "zero weight");
  double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  const double len = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  if (len < u) return erPushCode(kName, 255, "too short chord");
  for (double& c : a) c /= len;
  const double k = useangle != 0 ? std::cos(angle) : -1.0;
  const double k2 = useangle != 0 ? k * k : -1.0;
  int32_t in = 1;
  double qf = 0.0, qb = 0.0;
  double prev[3] = {p0[0], p0[1], p0[2]};
  for (int32_t i = 1; i < n; ++i) {
    double next[3] = {};
    if (!st_Point(u, crvp, i, next)) return erPushCode(kName, 4, "zero weight");
    const double e[3] = {next[0] - prev[0], next[1] - prev[1], next[2] - prev[2]};
    for (int c = 0; c < 3; ++c) prev[c] = next[c];
    const double e2 = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
    if (e2 == 0.0) continue;  // a repeated control point has no direction
    const double r = e[0] * a[0] + e[1] * a[1] + e[2] * a[2];
    double q = r * r / e2;
    if (q > 1.0 + u) return erPushCode(kName, 5, "invalid cosine");
    q = std::min(q, 1.0 - u);
    bool bOutside = false;
    if (r > 0.0) {
      qf = std::max(qf, q);
      bOutside = k > 0.0 && q < k2;
    } else {
      qb = std::max(qb, q);
      bOutside = useangle == 0 || k > 0.0 || q > k2;
    }
    if (!bOutside) continue;
    in = 0;
    if (useangle != 0) break;
  }
  if (inside != nullptr) *inside = in;
  if (range != nullptr) {
    if (qb > 0.0) *range = std::numbers::pi - std::acos(std::sqrt(qb));
    else if (qf > 0.0) *range = std::acos(std::sqrt(qf));
    else return erPushCode(kName, 11, "no range");
  }
  if (axis != nullptr)
    for (int c = 0; c < 3; ++c) axis[c] = a[c];
  return 0;
}
