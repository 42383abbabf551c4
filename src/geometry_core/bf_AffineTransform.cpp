#include "geometry_core/bf_AffineTransform.h"

#include <cmath>
#include <numbers>

#include "geometry_core/bf_EffectiveTol.h"
#include "geometry_core/bf_VectorMath.h"

namespace bf_AffineTransform_cpp {

/// Dimensionless tolerance on the entries of a rotation matrix (each of
/// magnitude at most 1): loose enough for a matrix built from rounded angles or
/// read from a file with six or seven digits, tight enough to refuse a shear.
constexpr double kRotationTol = 1e-6;

double st_Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void st_Cross(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Length(const double v[3]) { return std::sqrt(st_Dot(v, v)); }

double st_FullTurn(double angle) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  if (angle < 0.0) angle += kTwoPi;
  if (angle >= kTwoPi) angle = 0.0;  // a tiny negative angle rounds up to 2π
  return angle;
}

void st_Column(const double m[9], int k, double out[3]) {
  for (int i = 0; i < 3; ++i) out[i] = m[3 * i + k];
}

/// Distance of column k of m from the unit axis e_k.
double st_DistanceFromAxis(const double m[9], int k) {
  double c[3];
  st_Column(m, k, c);
  c[k] -= 1.0;
  return st_Length(c);
}

bool st_IsProperRotation(const double m[9]) {
  double c[3][3];
  for (int k = 0; k < 3; ++k) {
    st_Column(m, k, c[k]);
    if (!(std::fabs(st_Length(c[k]) - 1.0) <= kRotationTol)) return false;
  }
  for (int k = 0; k < 3; ++k)
    if (!(std::fabs(st_Dot(c[k], c[(k + 1) % 3])) <= kRotationTol)) return false;
  double w[3];
  st_Cross(c[0], c[1], w);
  return st_Dot(w, c[2]) >= 0.0;
}

/// The unit vector among vs (three of them) that is longest before unitising;
/// the first wins a tie. 1 when even that one is shorter than eff.
int st_LongestUnit(double tol, const double vs[3][3], double out[3]) {
  int best = 0;
  for (int k = 1; k < 3; ++k)
    if (st_Length(vs[k]) > st_Length(vs[best])) best = k;
  return bfVecUnt(tol, vs[best], out);
}

}  // namespace bf_AffineTransform_cpp

int bfAfnTrl(const double t[3], double m[16]) {
  if (t == nullptr || m == nullptr) return 1;
  const double r[16] = {1.0, 0.0, 0.0, t[0], 0.0, 1.0, 0.0, t[1],
                        0.0, 0.0, 1.0, t[2], 0.0, 0.0, 0.0, 1.0};
  for (int i = 0; i < 16; ++i) m[i] = r[i];
  return 0;
}

int bfAfnRot(double tol, const double p[3], const double d[3], double angle, double m[16]) {
  if (p == nullptr || d == nullptr || m == nullptr) return 1;
  double k[3];
  if (bfVecUnt(tol, d, k) != 0) return 1;
  // Rodrigues: R = cos I + sin [k]x + (1 - cos) k kᵀ.
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  const double r[3][3] = {
      {t * k[0] * k[0] + c, t * k[0] * k[1] - s * k[2], t * k[0] * k[2] + s * k[1]},
      {t * k[0] * k[1] + s * k[2], t * k[1] * k[1] + c, t * k[1] * k[2] - s * k[0]},
      {t * k[0] * k[2] - s * k[1], t * k[1] * k[2] + s * k[0], t * k[2] * k[2] + c}};
  for (int i = 0; i < 3; ++i) {
    // T(p) R T(-p) moves by p - R p.
    const double rp = r[i][0] * p[0] + r[i][1] * p[1] + r[i][2] * p[2];
    for (int j = 0; j < 3; ++j) m[4 * i + j] = r[i][j];
    m[4 * i + 3] = p[i] - rp;
  }
  m[12] = m[13] = m[14] = 0.0;
  m[15] = 1.0;
  return 0;
}

int bfAfnTrs(double tol, const double o[3], const double e1[3], const double e2[3],
             const double e3[3], double m[16]) {
  using namespace bf_AffineTransform_cpp;
  if (o == nullptr || e1 == nullptr || e2 == nullptr || e3 == nullptr || m == nullptr) return 1;
  const double* const axes[3] = {e1, e2, e3};
  double unit[3][3];
  for (int i = 0; i < 3; ++i)
    if (bfVecNrm(tol, axes[i], unit[i]) == 0.0) return 1;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[4 * i + j] = unit[i][j];
    m[4 * i + 3] = -st_Dot(unit[i], o);
  }
  m[12] = m[13] = m[14] = 0.0;
  m[15] = 1.0;
  return 0;
}

int bfGetSystemHandednessType(const double m[16], int* type) {
  if (m == nullptr || type == nullptr) return 1;
  const double det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) +
                     m[2] * (m[4] * m[9] - m[5] * m[8]);
  // The sign alone is asked for; no tolerance is given, so only an exact zero is degenerate.
  *type = det > 0.0 ? 1 : (det < 0.0 ? -1 : 0);
  return 0;
}

int bfAfnToRotation(double tol, const double m[16], double translation[3], BfRotation* rotation) {
  using namespace bf_AffineTransform_cpp;
  if (m == nullptr || translation == nullptr || rotation == nullptr) return 1;
  const double lastRow[4] = {0.0, 0.0, 0.0, 1.0};
  for (int j = 0; j < 4; ++j)
    if (!(std::fabs(m[12 + j] - lastRow[j]) <= kRotationTol)) return 9;
  const double linear[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
  BfRotation found{};
  if (bfMtxToRotation(tol, linear, &found) != 0) return 9;
  translation[0] = m[3];
  translation[1] = m[7];
  translation[2] = m[11];
  *rotation = found;
  return 0;
}

int bfMtxToRotation(double tol, const double m[9], BfRotation* rotation) {
  using namespace bf_AffineTransform_cpp;
  if (m == nullptr || rotation == nullptr) return 1;
  if (!st_IsProperRotation(m)) return 9;

  int fixed = -1;  // first column that is its own unit axis
  int fixedCount = 0;
  for (int k = 0; k < 3; ++k) {
    if (st_DistanceFromAxis(m, k) <= kRotationTol) {
      if (fixed < 0) fixed = k;
      ++fixedCount;
    }
  }
  if (fixedCount == 3) {
    *rotation = BfRotation{{1.0, 0.0, 0.0}, 0.0};
    return 0;
  }
  if (fixed >= 0) {
    const int k1 = (fixed + 1) % 3, k2 = (fixed + 2) % 3;
    BfRotation found{{0.0, 0.0, 0.0}, st_FullTurn(std::atan2(m[3 * k2 + k1], m[3 * k1 + k1]))};
    found.adAxis[fixed] = 1.0;
    *rotation = found;
    return 0;
  }

  // General case: the columns of M - I span the plane normal to the axis.
  double d[3][3];
  for (int k = 0; k < 3; ++k) {
    st_Column(m, k, d[k]);
    d[k][k] -= 1.0;
  }
  double crosses[3][3];
  for (int k = 0; k < 3; ++k) st_Cross(d[k], d[(k + 1) % 3], crosses[k]);
  double axis[3];
  if (st_LongestUnit(tol, crosses, axis) != 0) return 9;

  double projections[3][3];
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 3; ++i) projections[k][i] = (i == k ? 1.0 : 0.0) - axis[k] * axis[i];
  }
  double r[3];
  if (st_LongestUnit(tol, projections, r) != 0) return 9;

  double image[3];
  for (int i = 0; i < 3; ++i)
    image[i] = m[3 * i] * r[0] + m[3 * i + 1] * r[1] + m[3 * i + 2] * r[2];
  const double along = st_Dot(image, axis);
  for (int i = 0; i < 3; ++i) image[i] -= along * axis[i];
  double axr[3];
  st_Cross(axis, r, axr);
  BfRotation found{{axis[0], axis[1], axis[2]},
                   st_FullTurn(std::atan2(st_Dot(axr, image), st_Dot(r, image)))};
  *rotation = found;
  return 0;
}
