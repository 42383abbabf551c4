// Closed-form cubic: Cardano for one real root, the trigonometric form for
// three; the quadratic and linear cases when leading coefficients vanish.
#include "geometry_core/vm_SolveCubic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vm_SolveCubic_cpp {

/// x³ + 3p·x + q = 0 shifted back by s, for |a| > tol.
void Cubic(double tol, double a, double b, double c, double d, int32_t* count, double roots[3]) {
  const double ba = b / a;
  const double p = (c / a - ba * ba / 3.0) / 3.0;
  const double q = d / a - ba * ba * ba / 27.0 - p * ba;
  const double s = ba / 3.0;
  const double disc4 = q * q + 4.0 * p * p * p;
  double disc = disc4 / 4.0;
  // A positive discriminant that is rounding noise against its terms is a double root.
  if (disc > 0.0 && disc4 / std::max(q * q, std::fabs(4.0 * p * p * p)) < tol) disc = 0.0;
  const double half = -q / 2.0;
  if (disc > 0.0) {
    const double r = std::sqrt(disc);
    const double root = std::cbrt(half + r) + std::cbrt(half - r) - s;
    roots[0] = roots[1] = roots[2] = root;
    *count = 1;
    return;
  }
  const double rho = std::sqrt(half * half - disc);
  const double g = std::cbrt(rho);
  // The clamp keeps a ratio rounded past -1 from giving NaN.
  const double phi = half < rho ? std::acos(std::max(-1.0, half / rho)) : 0.0;
  constexpr double kThird = 2.0 * std::numbers::pi / 3.0;
  roots[0] = 2.0 * g * std::cos(phi / 3.0) - s;
  roots[1] = 2.0 * g * std::cos(kThird + phi / 3.0) - s;
  roots[2] = 2.0 * g * std::cos(2.0 * kThird + phi / 3.0) - s;
  int least = 0;
  for (int i = 1; i < 3; ++i)
    if (roots[i] < roots[least]) least = i;
  std::swap(roots[0], roots[least]);
  if (roots[1] > roots[2]) std::swap(roots[1], roots[2]);
  *count = 3;
  if (roots[2] - roots[1] < tol) *count = 2;
  if (roots[1] - roots[0] < tol) {
    const double first = roots[0];
    roots[0] = roots[1];
    roots[1] = roots[2];
    roots[2] = first;
    --*count;
  }
}

void Quadratic(double tol, double b, double c, double d, int32_t* count, double roots[3]) {
  double disc = c * c - 4.0 * b * d;
  if (disc < 0.0 && -disc / std::max(c * c, std::fabs(4.0 * b * d)) < tol) disc = 0.0;
  if (disc < 0.0) {
    *count = 0;
    return;
  }
  const double m = -c / (2.0 * b);
  const double h = std::fabs(std::sqrt(disc) / (2.0 * b));
  roots[0] = m - h;
  roots[1] = m + h;
  *count = roots[1] - roots[0] < tol ? 1 : 2;
}

}  // namespace vm_SolveCubic_cpp

int vmSolEqu3(double tol, const double c[4], int32_t* count, double roots[3]) {
  using namespace vm_SolveCubic_cpp;
  if (c == nullptr || count == nullptr || roots == nullptr) return 0;
  if (std::fabs(c[0]) > tol) {
    Cubic(tol, c[0], c[1], c[2], c[3], count, roots);
  } else if (std::fabs(c[1]) > tol) {
    Quadratic(tol, c[1], c[2], c[3], count, roots);
  } else if (std::fabs(c[2]) > tol) {
    roots[0] = -c[3] / c[2];
    *count = 1;
  } else {
    *count = 0;
  }
  return 0;
}
