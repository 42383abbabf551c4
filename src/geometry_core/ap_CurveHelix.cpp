// Helix fit of a curve. The curvature vectors of a helix all lie across its
// axis, so their directions fit a plane; the frame itself comes from the
// circle fit of the curve.
#include "geometry_core/ap_CurveHelix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CircleData.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/vm_PlaneFromPoints.h"

namespace ap_CurveHelix_cpp {

constexpr const char* kName = "ap_CheckNbcHelical";
constexpr int kSamples = 100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Unit curvature directions at the samples, without the shortest and the
/// longest curvature vector.
std::vector<double> CurvatureDirections(const double tols[2], NW_CURVE* curve, double s, double e) {
  struct Sample {
    double v[3];
    double length;
  };
  std::vector<Sample> usable;
  int32_t before = 0;
  erGetNumEntry(&before);
  for (int i = 0; i < kSamples; ++i) {
    Sample k{};
    if (nwGetCvt(tols, s + (e - s) * i / (kSamples - 1), curve, k.v) != 0) {
      erPopTo(before);
      continue;
    }
    k.length = std::hypot(k.v[0], k.v[1], k.v[2]);
    usable.push_back(k);
  }
  const auto byLength = [](const Sample& a, const Sample& b) { return a.length < b.length; };
  if (!usable.empty()) usable.erase(std::min_element(usable.begin(), usable.end(), byLength));
  if (!usable.empty()) usable.erase(std::max_element(usable.begin(), usable.end(), byLength));
  std::vector<double> dirs;
  for (const Sample& k : usable) {
    double u[3];
    if (bfVecUnt(tols[1], k.v, u) != 0) continue;
    dirs.insert(dirs.end(), u, u + 3);
  }
  return dirs;
}

}  // namespace ap_CurveHelix_cpp

int ap_CheckNbcHelical(const double tols[2], NW_CURVE* curve, double centre[3], double d1[3],
                       double d2[3], double* radius, double* angle, double* pitch) {
  using namespace ap_CurveHelix_cpp;
  if (tols == nullptr || curve == nullptr || centre == nullptr || d1 == nullptr || d2 == nullptr ||
      radius == nullptr || angle == nullptr || pitch == nullptr) {
    return erPushCode(kName, 1, "internal error");
  }
  double s = 0.0, e = 0.0;
  if (ac_GetNbcParamRange(curve, &s, &e) != 0) return erPushCode(kName, 1, "internal error");
  const std::vector<double> dirs = CurvatureDirections(tols, curve, s, e);
  const int32_t ndir = static_cast<int32_t>(dirs.size() / 3);
  if (ndir < 3) return erPushCode(kName, 1, "internal error");
  double o[3], a1[3], a2[3], n[3];
  if (vmInfinitePlaneFromPoints(tols[1], ndir, dirs.data(), o, a1, a2, n) != 0)
    return erPushCode(kName, 2, "vmInfinitePlaneFromPoints");
  if (bfVecUnt(tols[1], n, n) != 0) return erPushCode(kName, 3, "bfVecUnt");

  NW_CURVE* raw = nullptr;
  if (nwCpyNbs(curve, &raw) != 0) return erPushCode(kName, 10, "nwCpyNbs");
  const NwCurvePtr copy(raw);
  double z[3], x[3], y[3], r = 0.0;
  if (nwClNbCr(tols, copy.get(), z, x, y, &r, nullptr) != 0) return erPushCode(kName, 8, "nwClNbCr");
  const double small = nhGetParamTol();
  if (!(r >= small)) return erPushCode(kName, 9, "radius is too small");
  double length = 0.0;
  if (nwLenNbs(tols, s, e, copy.get(), &length) != 0) return erPushCode(kName, 11, "nwLenNbs");
  double first[3], last[3];
  if (ac_GetNbcCptOrd(tols[1], copy.get(), 0, first) != 0) return erPushCode(kName, 12, "ac_GetNbcCptOrd");
  if (ac_GetNbcCptOrd(tols[1], copy.get(), copy->ncpnt - 1, last) != 0)
    return erPushCode(kName, 13, "ac_GetNbcCptOrd");
  double rel[3] = {last[0] - z[0], last[1] - z[1], last[2] - z[2]};
  double phi = 0.0;
  bfVecRad2(tols[1], rel, x, y, &phi);
  const double turns = std::trunc(length / (kTwoPi * r) - phi / kTwoPi + 0.5);
  const double theta = phi + kTwoPi * turns;
  if (!(std::fabs(theta) >= small)) return erPushCode(kName, 16, "angle is too small");

  double axis[3];
  bf_Vec3_h::Cross(x, y, axis);
  if (ac_GetNbcCptOrd(tols[1], curve, 0, first) != 0) return erPushCode(kName, 14, "ac_GetNbcCptOrd");
  if (ac_GetNbcCptOrd(tols[1], curve, curve->ncpnt - 1, last) != 0)
    return erPushCode(kName, 15, "ac_GetNbcCptOrd");
  const double rise[3] = {last[0] - first[0], last[1] - first[1], last[2] - first[2]};
  std::copy(z, z + 3, centre);
  std::copy(x, x + 3, d1);
  std::copy(y, y + 3, d2);
  *radius = r;
  *angle = theta;
  *pitch = bf_Vec3_h::Dot(rise, axis) * kTwoPi / theta;
  return 0;
}
