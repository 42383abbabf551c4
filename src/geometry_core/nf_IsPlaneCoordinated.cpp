#include "geometry_core/nf_IsPlaneCoordinated.h"

#include <cmath>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"

namespace nf_IsPlaneCoordinated_cpp {

using bf_Vec3_h::Dot;
double Len(const double a[3]) { return std::sqrt(Dot(a, a)); }
using bf_Vec3_h::Cross;

/// Control point (i, j) of a 2 × 2 net, Cartesian. False for a zero weight.
bool Corner(const NF_SURFACE& s, int i, int j, double zero, double out[3]) {
  const double* p = s.cpnt + (j * 2 + i) * 4;
  if (std::fabs(p[3]) < zero) return false;
  for (int k = 0; k < 3; ++k) out[k] = p[k] / p[3];
  return true;
}

}  // namespace nf_IsPlaneCoordinated_cpp

int nfIsPlaneCoordinated(const double tol[2], const NF_SURFACE* surface, double origin[3],
                         double du[3], double dv[3], int32_t* flag) {
  using namespace nf_IsPlaneCoordinated_cpp;
  constexpr const char* kName = "nfIsPlaneCoordinated";
  if (flag == nullptr || tol == nullptr || surface == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( surf )");
  }
  *flag = 0;
  const NF_SURFACE& s = *surface;
  if (s.uord != 2 || s.vord != 2 || s.ucpnt != 2 || s.vcpnt != 2 || s.uratflg != 0 ||
      s.vratflg != 0 || s.cpnt == nullptr) {
    return 0;
  }
  const double eps = tol[0], zero = tol[1];
  double p00[3], p10[3], p01[3], p11[3];
  if (!Corner(s, 0, 0, zero, p00) || !Corner(s, 1, 0, zero, p10) || !Corner(s, 0, 1, zero, p01) ||
      !Corner(s, 1, 1, zero, p11)) {
    return 0;
  }
  double a[3], b[3], gap[3];
  for (int k = 0; k < 3; ++k) {
    a[k] = p10[k] - p00[k];
    b[k] = p01[k] - p00[k];
    gap[k] = p00[k] + a[k] + b[k] - p11[k];
  }
  if (Len(a) < eps || Len(b) < eps || Len(gap) > eps) return 0;
  double n[3];
  Cross(a, b, n);
  if (bfVecUnt(zero, n, n) != 0) return erPushCode(kName, 2, "bfVecUnt");
  // Distance of P01 from the line through P00 across du: the part of dv along
  // du; a rectangle has none.
  const double along = std::fabs(Dot(b, a)) / Len(a);
  if (along > eps) return 0;
  *flag = 1;
  for (int k = 0; k < 3; ++k) {
    if (origin != nullptr) origin[k] = p00[k];
    if (du != nullptr) du[k] = a[k];
    if (dv != nullptr) dv[k] = b[k];
  }
  return 0;
}
