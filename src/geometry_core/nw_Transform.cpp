// A 4 × 4 matrix applied to a NURBS curve and its analytic form.
#include "geometry_core/nw_Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_core/bf_AffineTransform.h"
#include "geometry_core/bf_Matrix.h"
#include "geometry_core/bf_ScaleMatrix.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/bf_ValidateTransformation.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_CurveBox.h"

namespace nw_Transform_cpp {
constexpr const char* kName = "nwMtxNbs";
// Floor of the box diagonal by which εp is divided for the rigidity test, so
// that a small curve is not judged with a looser tolerance than a unit one.
constexpr double kMinDiagonal = 100.0;

int st_Fail(int code, const char* message) {
  erPush(kName, code, message);
  return code;
}

// M · (v, w) written back component by component as tracked writes.
void st_MapTracked(const double* m, double* v, double w, NH_MODIFY_TRACKER* tracker) {
  const double in[4] = {v[0], v[1], v[2], w};
  double out[4] = {0.0, 0.0, 0.0, 0.0};
  bfMtxPrd(4, 4, 1, m, in, out);
  for (int k = 0; k < 3; ++k) nhTrackedSet(tracker, &v[k], out[k]);
}

// Moves the analytic form with its curve: origins as points, axes as vectors;
// radii, angles and bounds stay.
void st_TransformForm(const double* m, NW_CURVE* curve) {
  void* form = curve->cvgeom;
  if (form == nullptr) return;
  switch (curve->type) {
    case NW_TYPE_LINE: {
      auto* line = static_cast<NW_LINE*>(form);
      st_MapTracked(m, line->origin, 1.0, &line->tracker);
      st_MapTracked(m, line->dirvec, 0.0, &line->tracker);
      nhReportBulkChange(&curve->tracker);
      break;
    }
    case NW_TYPE_CIRCLE: {
      auto* circle = static_cast<NW_CIRCLE*>(form);
      st_MapTracked(m, circle->origin, 1.0, &circle->tracker);
      st_MapTracked(m, circle->u_vec, 0.0, &circle->tracker);
      st_MapTracked(m, circle->v_vec, 0.0, &circle->tracker);
      nhReportBulkChange(&curve->tracker);
      break;
    }
    case NW_TYPE_ELLIPSE: {
      auto* ellipse = static_cast<NW_ELLIPSE*>(form);
      st_MapTracked(m, ellipse->origin, 1.0, &ellipse->tracker);
      st_MapTracked(m, ellipse->u_vec, 0.0, &ellipse->tracker);
      st_MapTracked(m, ellipse->v_vec, 0.0, &ellipse->tracker);
      break;
    }
    case NW_TYPE_PARABOLA: {
      auto* parabola = static_cast<NW_PARABOLA*>(form);
      st_MapTracked(m, parabola->origin, 1.0, &parabola->tracker);
      st_MapTracked(m, parabola->u_vec, 0.0, &parabola->tracker);
      st_MapTracked(m, parabola->v_vec, 0.0, &parabola->tracker);
      break;
    }
    case NW_TYPE_HYPERBOLA: {
      auto* hyperbola = static_cast<NW_HYPERBOLA*>(form);
      st_MapTracked(m, hyperbola->origin, 1.0, &hyperbola->tracker);
      st_MapTracked(m, hyperbola->u_vec, 0.0, &hyperbola->tracker);
      st_MapTracked(m, hyperbola->v_vec, 0.0, &hyperbola->tracker);
      break;
    }
    default:
      break;
  }
}
}  // namespace nw_Transform_cpp

int nwMtxNbs(const double tols[2], const double matrix[16], NW_CURVE* curve) {
  using namespace nw_Transform_cpp;
  if (tols == nullptr || matrix == nullptr || curve == nullptr) return st_Fail(1, "NULL Input");
  int32_t ncpnt = 0;
  if (nwGetInt(curve, nullptr, &ncpnt, nullptr) != 0) return st_Fail(1, "NULL Input");
  // The public array holds (x, y, z, w) per point with what a planar curve does
  // not store implied; writing it back drops those components again.
  std::vector<double> cpnt(static_cast<std::size_t>(ncpnt) * 4);
  if (nwGetDbl(curve, cpnt.data(), nullptr) != 0) return st_Fail(1, "NULL Input");
  // Every weight is checked before any point moves: a zero weight found halfway
  // would otherwise leave the curve half transformed.
  for (int32_t i = 0; i < ncpnt; ++i) {
    if (tols[1] > std::fabs(cpnt[static_cast<std::size_t>(i) * 4 + 3])) return st_Fail(2, "Zero weight");
  }
  for (int32_t i = 0; i < ncpnt; ++i) {
    double* point = &cpnt[static_cast<std::size_t>(i) * 4];
    const double in[4] = {point[0], point[1], point[2], point[3]};
    bfMtxPrd(4, 4, 1, matrix, in, point);
  }
  nwSetDbl(curve, cpnt.data(), nullptr);
  // The evaluation caches describe the old points, whatever happens next.
  if (nwFreeCachedData2(curve, 0) != 0) return st_Fail(6, "nwFreeCachedData2");

  double min[3] = {0.0, 0.0, 0.0};
  double max[3] = {0.0, 0.0, 0.0};
  if (nwBoxNbs2(tols, curve, 3, min, max) != 0) return st_Fail(3, "nwBoxNbs2");
  const double diagonal = std::sqrt((max[0] - min[0]) * (max[0] - min[0]) + (max[1] - min[1]) * (max[1] - min[1]) +
                                    (max[2] - min[2]) * (max[2] - min[2]));
  int affine = 0;
  int rigid = 0;
  if (bfValidateTransformation(tols[0] / std::max(kMinDiagonal, diagonal), matrix, &affine, &rigid) != 0)
    return st_Fail(4, "bfValidateTransformation");

  if (rigid == 1 || rigid == 2) {
    st_TransformForm(matrix, curve);
    return 0;
  }
  nhTrackedSet(&curve->tracker, &curve->type, -1);
  nhTrackedSet(&curve->tracker, &curve->clsflg, -1);
  nhTrackedSet(&curve->tracker, &curve->plnflg, -1);
  if (nwFreeCachedData(curve) != 0) return st_Fail(5, "nwFreeCachedData");
  return 0;
}

namespace nw_Transform_cpp {

/// The world-to-local matrix of the orthonormal right-handed frame with x as
/// given (unit) and y's part across x; 1 when x and y are parallel.
int st_FrameMatrix(double tol, const double origin[3], const double x[3], const double y[3],
                   double m[16]) {
  double z[3] = {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
  if (bfVecNrm(tol, z, z) == 0.0) return 1;
  const double yy[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
  return bfAfnTrs(tol, origin, x, yy, z, m);
}

}  // namespace nw_Transform_cpp

int CreateTransformMatrix(const double tols[2], const double origin1[3], const double x1[3],
                          const double y1[3], const double origin2[3], const double x2[3],
                          const double y2[3], double scale, double matrix[16]) {
  using namespace nw_Transform_cpp;
  constexpr const char* kOwnName = "CreateTransformMatrix";
  if (tols == nullptr) return erPushCode(kOwnName, 1, "bfVecNrm");
  const double tol = tols[1];
  double ux1[3], ux2[3], uy1[3], uy2[3];
  const double* in[4] = {x1, x2, y1, y2};
  double* unit[4] = {ux1, ux2, uy1, uy2};
  for (int k = 0; k < 4; ++k) {
    if (bfVecNrm(tol, in[k], unit[k]) < tol || in[k] == nullptr) {
      return erPushCode(kOwnName, k + 1, "bfVecNrm");
    }
  }
  double m1[16], m2[16], m2inv[16], s[16], tmp[16];
  if (origin1 == nullptr || origin2 == nullptr || matrix == nullptr ||
      st_FrameMatrix(tol, origin1, ux1, uy1, m1) != 0 || st_FrameMatrix(tol, origin2, ux2, uy2, m2) != 0) {
    return erPushCode(kOwnName, 5, "bfAfnTrs");
  }
  if (bfMtxInv(tol, 4, m2, m2inv) != 0) return erPushCode(kOwnName, 10, "bfMtxInv");
  const double factors[3] = {scale, scale, scale};
  bfAfnScl(factors, s);
  bfMtxPrd(4, 4, 4, m2inv, s, tmp);
  bfMtxPrd(4, 4, 4, tmp, m1, matrix);
  return 0;
}
