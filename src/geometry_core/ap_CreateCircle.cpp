#include "geometry_core/ap_CreateCircle.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/bf_Vec3.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_CircleArc.h"
#include "geometry_core/nw_KnotStandard.h"
#include "geometry_core/nw_Transform.h"

namespace ap_CreateCircle_cpp {

struct BlockFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};
using DoubleBlock = std::unique_ptr<double, BlockFree>;

using bf_Vec3_h::Cross;

using bf_Vec3_h::Dot;

/// v rotated about the unit axis n by angle (Rodrigues).
void Rotate(const double v[3], const double n[3], double angle, double out[3]) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  double nxv[3];
  Cross(n, v, nxv);
  const double along = Dot(n, v) * (1.0 - c);
  for (int k = 0; k < 3; ++k) out[k] = v[k] * c + nxv[k] * s + n[k] * along;
}

/// Knots 0, 0, 0, i/n twice for i = 1 .. n - 1, 1, 1, 1.
void QuadraticArcKnots(int32_t n, double* knot) {
  knot[0] = knot[1] = knot[2] = 0.0;
  for (int32_t i = 1; i < n; ++i) knot[2 * i + 1] = knot[2 * i + 2] = static_cast<double>(i) / n;
  knot[2 * n + 1] = knot[2 * n + 2] = knot[2 * n + 3] = 1.0;
}

}  // namespace ap_CreateCircle_cpp

int ap_CreateCircle(const double tol[2], const double o[3], const double v1[3], const double v2[3],
                    double start, int32_t n, double phi, NW_CURVE** crvpp) {
  using namespace ap_CreateCircle_cpp;
  constexpr const char* kName = "ap_CreateCircle";
  if (crvpp == nullptr || *crvpp != nullptr || tol == nullptr || o == nullptr || v1 == nullptr ||
      v2 == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  }
  NW_CURVE* raw = nullptr;
  if (n < 1 || n > (std::numeric_limits<int32_t>::max() - 1) / 2 ||
      nwAlcNbs2(3, 2 * n + 1, -1, 1, &raw) != 0) {
    return erPushCode(kName, 2, "err in nwAlcNbs2()");
  }
  NwCurvePtr arc(raw);
  double normal[3];
  Cross(v1, v2, normal);
  if (bfVecUnt(tol[1], normal, normal) != 0) return erPushCode(kName, 3, "invalid vector length");

  double radius0[3];  // P(α) - O
  for (int k = 0; k < 3; ++k) radius0[k] = std::cos(start) * v1[k] + std::sin(start) * v2[k];
  const double c = std::cos(phi / 2.0);
  double* cp = arc->cpnt;  // dim -1: (w·x, w·y, w·z, w) per point
  for (int32_t j = 0; j <= 2 * n; ++j) {
    double r[3];
    Rotate(radius0, normal, j * phi / 2.0, r);
    const double axialLength = Dot(r, normal);
    const double w = j % 2 == 1 ? c : 1.0;
    double* q = cp + static_cast<std::size_t>(j) * 4;
    for (int k = 0; k < 3; ++k) {
      const double axial = axialLength * normal[k];
      q[k] = w * (o[k] + axial) + (r[k] - axial);
    }
    q[3] = w;
  }
  QuadraticArcKnots(n, arc->knot);
  *crvpp = arc.release();
  return 0;
}

int ap_CreateCircleDim5(const double tol[2], const double o[3], const double v1[3],
                        const double v2[3], double start, int32_t n, double phi, NW_CURVE** crvpp) {
  using namespace ap_CreateCircle_cpp;
  constexpr const char* kName = "ap_CreateCircleDim5";
  if (crvpp == nullptr || *crvpp != nullptr || tol == nullptr || o == nullptr || v1 == nullptr ||
      v2 == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )");
  }
  NW_CURVE* raw = nullptr;
  if (nwCirNbs(tol, 5, n, phi, &raw) != 0) return erPushCode(kName, 2, "err in nwCirNbs()");
  NwCurvePtr arc(raw);
  if (nwStdKnt(tol, arc.get()) != 0) return erPushCode(kName, 6, "err in nwStdKnt()");
  double u1[3];
  double u2[3];
  double normal[3];
  if (bfVecUnt(tol[1], v1, u1) != 0) return erPushCode(kName, 3, "err in bfVecUnt()");
  if (bfVecUnt(tol[1], v2, u2) != 0) return erPushCode(kName, 4, "err in bfVecUnt()");
  Cross(u1, u2, normal);
  if (bfVecUnt(tol[1], normal, normal) != 0) return erPushCode(kName, 5, "err in bfVecUnt()");
  const double cs = std::cos(start);
  const double sn = std::sin(start);
  double m[16] = {0.0};
  for (int r = 0; r < 3; ++r) {
    m[r * 4 + 0] = cs * v1[r] + sn * v2[r];
    m[r * 4 + 1] = cs * v2[r] - sn * v1[r];
    m[r * 4 + 2] = normal[r];
    m[r * 4 + 3] = o[r];
  }
  m[15] = 1.0;
  if (nwMtxNbs(tol, m, arc.get()) != 0) return erPushCode(kName, 7, "err in nwMtxNbs()");
  *crvpp = arc.release();
  return 0;
}

int ap_InterpByDim5Crv(int32_t m, const double* adParam, const double* adDiff,
                       NW_CURVE** ppzIntCrv) {
  using namespace ap_CreateCircle_cpp;
  constexpr const char* kName = "ap_InterpByDim5Crv";
  if (adParam == nullptr || adDiff == nullptr || m < 2) {
    return erPushCode(kName, 1, "illegal inputs ( adParam or adDiff )");
  }
  if (ppzIntCrv == nullptr || *ppzIntCrv != nullptr) {
    return erPushCode(kName, 2, "illegal inputs ( ppzIntCrv )");
  }
  // 5m + 2 knots must fit the record's int32 counts.
  if (m > (std::numeric_limits<int32_t>::max() - 2) / 5)
    return erPushCode(kName, 3, "error in allocation");
  const int32_t ncpnt = 5 * m - 4;
  double* rawPoints = nullptr;
  if (bfCalloc(static_cast<std::size_t>(ncpnt) * 4, sizeof(double), &rawPoints) != 0) {
    return erPushCode(kName, 3, "error in allocation");
  }
  DoubleBlock points(rawPoints);
  double* rawKnots = nullptr;
  if (bfCalloc(static_cast<std::size_t>(ncpnt) + 6, sizeof(double), &rawKnots) != 0) {
    return erPushCode(kName, 4, "error in calloc");
  }
  DoubleBlock knots(rawKnots);

  double* cp = points.get();
  for (int32_t i = 0; i + 1 < m; ++i) {
    const double h = adParam[i + 1] - adParam[i];
    const double* p0 = adDiff + static_cast<std::size_t>(i) * 9;
    const double* p1 = p0 + 9;
    double* b = cp + static_cast<std::size_t>(i) * 5 * 4;  // B0 .. B5, B5 shared with the next
    for (int k = 0; k < 3; ++k) {
      const double b0 = p0[k];
      const double b1 = b0 + h * p0[3 + k] / 5.0;
      const double b2 = h * h * p0[6 + k] / 20.0 + 2.0 * b1 - b0;
      const double b5 = p1[k];
      const double b4 = b5 - h * p1[3 + k] / 5.0;
      const double b3 = h * h * p1[6 + k] / 20.0 + 2.0 * b4 - b5;
      const double bs[6] = {b0, b1, b2, b3, b4, b5};
      for (int j = 0; j < 6; ++j) b[j * 4 + k] = bs[j];
    }
    for (int j = 0; j < 6; ++j) b[j * 4 + 3] = 1.0;
  }

  double* kn = knots.get();
  int32_t at = 0;
  for (int r = 0; r < 6; ++r) kn[at++] = adParam[0];
  for (int32_t i = 1; i + 1 < m; ++i) {
    for (int r = 0; r < 5; ++r) kn[at++] = adParam[i];
  }
  for (int r = 0; r < 6; ++r) kn[at++] = adParam[m - 1];

  NW_CURVE* raw = nullptr;
  if (nwStNURB2(6, ncpnt, cp, kn, -1, -1, &raw) != 0) return erPushCode(kName, 6, "error in nwStNURB()");
  *ppzIntCrv = raw;
  return 0;
}
