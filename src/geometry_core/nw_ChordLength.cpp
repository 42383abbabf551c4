#include "geometry_core/nw_ChordLength.h"

#include <cmath>
#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nw_ChordLength_cpp {

constexpr const char* kName = "nwLenNbs2";

double Distance(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace nw_ChordLength_cpp

int nwLenNbs2(const double tol[2], double t0, double t1, const NW_CURVE* curve, double* length) {
  using namespace nw_ChordLength_cpp;
  if (length == nullptr || tol == nullptr || curve == nullptr) {
    erPush(kName, 1, "NULL pointer");
    return 1;
  }
  *length = 0.0;
  const double eps = tol[1];
  if (t1 - t0 < eps) return 0;
  int32_t s0 = 0;
  int32_t s1 = 0;
  if (const int rc = nwGetIs(tol, t0, &s0, curve); rc != 0) {
    erPush(kName, rc, "nwGetIs");
    return rc;
  }
  if (const int rc = nwGetIs(tol, t1, &s1, curve); rc != 0) {
    erPush(kName, rc, "nwGetIs");
    return rc;
  }
  // Few spans would make a coarse polygon: cut each into the degree's steps.
  const int32_t steps = s1 - s0 < curve->mord - 1 ? curve->mord - 1 : 1;
  double prev[3];
  if (const int rc = nwGtPtVc(tol, 0, t0, curve, prev, nullptr, nullptr); rc != 0) {
    erPush(kName, rc, "nwGtPtVc");
    return rc;
  }
  double sum = 0.0;
  for (int32_t i = s0; i <= s1; ++i) {
    const double a = i == s0 ? t0 : curve->knot[i];
    const double b = i == s1 ? t1 : curve->knot[i + 1];
    if (b - a < eps) continue;
    for (int32_t k = 1; k <= steps; ++k) {
      const double t = k == steps ? b : a + (b - a) * k / steps;
      double p[3];
      if (const int rc = nwGtPtVc(tol, 0, t, curve, p, nullptr, nullptr); rc != 0) {
        erPush(kName, rc, "nwGtPtVc");
        return rc;
      }
      sum += Distance(prev, p);
      prev[0] = p[0];
      prev[1] = p[1];
      prev[2] = p[2];
    }
  }
  *length = sum;
  return 0;
}
