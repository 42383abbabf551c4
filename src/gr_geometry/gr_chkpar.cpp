// Whether two 3D vectors run parallel (either sense) within an angle.
#include "gr_geometry/gr_chkpar.h"

#include <cmath>
#include <numbers>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"

namespace gr_chkpar_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/gr_geometry/gr_chkpar";
// Below this share of the angle the sine alone settles it; between it and the
// angle the sine and the angle differ enough to measure the angle itself.
constexpr double kSureShare = 0.66;
}  // namespace gr_chkpar_cpp

int gr_chkpar(const double* pdTol, double dTolAngle, const double* pdVec1, const double* pdVec2,
              int32_t* plParallel) {
  using namespace gr_chkpar_cpp;
  if (pdTol == nullptr || pdVec1 == nullptr || pdVec2 == nullptr || plParallel == nullptr) return 0;
  double adA[3];
  double adB[3];
  if (bfVecNrm(pdTol[1], pdVec1, adA) == 0.0 || bfVecNrm(pdTol[1], pdVec2, adB) == 0.0) {
    *plParallel = -1;
    return 0;
  }
  const double dLimit = dTolAngle * std::numbers::pi / 180.0;
  double adCross[3];
  bf_Vec3_h::Cross(adA, adB, adCross);
  const double dSine = std::sqrt(bf_Vec3_h::Dot(adCross, adCross));
  if (dSine > dLimit) {
    *plParallel = 0;
    return 0;
  }
  if (dSine < kSureShare * dLimit) {
    *plParallel = 1;
    return 0;
  }
  double dAngle = 0.0;
  bfVecRad(pdTol[1], pdVec1, pdVec2, &dAngle);
  *plParallel = (dAngle < dLimit || std::fabs(dAngle - std::numbers::pi) < dLimit) ? 1 : 0;
  return 0;
}
