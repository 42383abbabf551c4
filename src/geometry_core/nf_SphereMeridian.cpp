#include "geometry_core/nf_SphereMeridian.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nw_CurveEval.h"

namespace nf_SphereMeridian_cpp {

using bf_Vec3_h::Cross;
using bf_Vec3_h::Dot;

/// The line through the chord's middle that points from the arc across the
/// chord, towards the centre of a circular arc.
struct AxisLine {
  double start[3];  // first control point
  double end[3];    // last control point
  double middle[3];
  double direction[3];
};

int st_AxisLine(const char* name, const double tol[2], const NW_CURVE* curve, AxisLine* axis) {
  if (curve == nullptr || ac_GetNbcCptOrd(tol[1], curve, 0, axis->start) != 0 ||
      ac_GetNbcCptOrd(tol[1], curve, curve->ncpnt - 1, axis->end) != 0) {
    return erPushCode(name, 1, "ac_GetNbcCptOrd");
  }
  const double tMiddle = (curve->knot[curve->mord - 1] + curve->knot[curve->ncpnt]) / 2.0;
  double q[3];
  if (nwGtPtVc(tol, 0, tMiddle, curve, q, nullptr, nullptr) != 0) {
    return erPushCode(name, 2, "nwGtPtVc");
  }
  double a[3];
  double b[3];
  double ba[3];
  for (int k = 0; k < 3; ++k) {
    axis->middle[k] = (axis->start[k] + axis->end[k]) / 2.0;
    a[k] = axis->end[k] - axis->start[k];
    b[k] = axis->middle[k] - q[k];
  }
  Cross(b, a, ba);
  Cross(ba, a, axis->direction);
  if (Dot(b, axis->direction) < 0.0) {
    for (double& d : axis->direction) d = -d;
  }
  return 0;
}

}  // namespace nf_SphereMeridian_cpp

int st_CalcSphereInfoFromLongitudinalCurves(const double tol[2], const NW_CURVE* curve1,
                                            const NW_CURVE* curve2, double centre[3],
                                            double* radius, double* angle) {
  using namespace nf_SphereMeridian_cpp;
  constexpr const char* kName = "st_CalcSphereInfoFromLongitudinalCurves";
  if (tol == nullptr || centre == nullptr || radius == nullptr || angle == nullptr) {
    return erPushCode(kName, 1, "ac_GetNbcCptOrd");
  }
  AxisLine axis1{};
  AxisLine axis2{};
  if (const int rc = st_AxisLine(kName, tol, curve1, &axis1); rc != 0) return rc;
  if (const int rc = st_AxisLine(kName, tol, curve2, &axis2); rc != 0) return rc;
  int parallel = 0;
  double c1[3];
  double c2[3];
  double distance = 0.0;
  if (bfVecInfLineToInfLine(tol[1], axis1.middle, axis1.direction, axis2.middle, axis2.direction,
                            &parallel, nullptr, nullptr, c1, c2, &distance) != 0) {
    return erPushCode(kName, 11, "bfVecInfLineToInfLine");
  }
  if (parallel != 0 || distance > tol[0]) return erPushCode(kName, 12, "can not determine origin");
  double toStart[3];
  double toEnd[3];
  for (int k = 0; k < 3; ++k) {
    centre[k] = (c1[k] + c2[k]) / 2.0;
    toStart[k] = axis1.start[k] - centre[k];
    toEnd[k] = axis1.end[k] - centre[k];
  }
  *radius = std::hypot(toStart[0], toStart[1], toStart[2]);
  *angle = bfVecAng(tol[1], toStart, toEnd);
  if (*angle < tol[1]) return erPushCode(kName, 13, "central angle is zero");
  return 0;
}

int st_CheckAccuracyOfSphere(const double /*tol*/[2], const NW_CURVE* const curves[5],
                             const double centre[3], double radius, double* deviation) {
  constexpr const char* kName = "st_CheckAccuracyOfSphere";
  if (deviation == nullptr || curves == nullptr) return erPushCode(kName, 1, "NULL pointer");
  double worst = 0.0;
  for (int i = 0; i < 5; ++i) {
    double t0 = 0.0;
    double t1 = 0.0;
    if (ac_GetNbcStartParam(curves[i], &t0) != 0) return erPushCode(kName, 11, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(curves[i], &t1) != 0) return erPushCode(kName, 12, "ac_GetNbcEndParam");
    for (const double t : {t0, (t0 + t1) / 2.0, t1}) {
      double p[3];
      if (nwCvVect(curves[i], t, 0, p, nullptr) != 0) return erPushCode(kName, 21, "nwCvVect");
      worst = std::max(worst, std::fabs(gm_CalcPointDistance(p, centre) - radius));
    }
  }
  *deviation = worst;
  return 0;
}
