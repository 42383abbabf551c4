#include "geometry_core/gm_PointDistance.h"

#include <cmath>

double gm_CalcPointDistance(const double a[3], const double b[3]) {
  if (a == nullptr || b == nullptr) return 0.0;
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}
