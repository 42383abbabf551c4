#include "geometry_core/nw_ConicArc.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>

#include "geometry_core/bf_Vec3.h"
#include "geometry_core/er_ErrorStack.h"

namespace nw_ConicArc_cpp {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Sweep limits of one and two segments (2π/3 and 4π/3).
constexpr double kSegmentAngle = 2.0943951023931953;

using bf_Vec3_h::Dot;

using bf_Vec3_h::Cross;

double Det(const double a[3], const double b[3], const double c[3]) {
  double bc[3];
  Cross(b, c, bc);
  return Dot(a, bc);
}

/// The status codes and messages that differ between the two conics.
struct Codes {
  const char* name;
  int sweep;
  const char* sweepMessage;
  int alloc;
  int normal;
  int tangents;
  int discriminant;
  int line;
  int ratio;
  const char* ratioMessage;
};

constexpr Codes kParabolaCodes{.name = "nwCvPrNb",
                               .sweep = 5,
                               .sweepMessage = "start angle <= 0",
                               .alloc = 7,
                               .normal = 8,
                               .tangents = 9,
                               .discriminant = 10,
                               .line = 11,
                               .ratio = 12,
                               .ratioMessage = "bb ratio is not zero"};
// A hyperbola shoulder never reaches the chord; a ratio of 1 means a broken
// segment and is reported with the other degenerate cases.
constexpr Codes kHyperbolaCodes{.name = "nwCvHpNb",
                                .sweep = 4,
                                .sweepMessage = "start angle > end angle",
                                .alloc = 6,
                                .normal = 7,
                                .tangents = 8,
                                .discriminant = 9,
                                .line = 10,
                                .ratio = 10,
                                .ratioMessage = "zero length vector"};

/// One conic in the focal frame: parabola with focal length p, or hyperbola
/// with a, b and c = √(a² + b²).
struct Conic {
  bool parabola;
  double p;
  double a;
  double b;
  double c;
  double f[3];
  double d1[3];
  double d2[3];

  double Radius(double theta) const {
    return parabola ? 2.0 * p / (1.0 - std::cos(theta)) : b * b / (a - c * std::cos(theta));
  }
  void Point(double theta, double out[3]) const {
    const double r = Radius(theta);
    for (int k = 0; k < 3; ++k) {
      out[k] = f[k] + r * (std::cos(theta) * d1[k] + std::sin(theta) * d2[k]);
    }
  }
  void Tangent(double theta, double out[3]) const {
    const double along2 = parabola ? std::cos(theta) - 1.0 : a * std::cos(theta) - c;
    const double along1 = parabola ? -std::sin(theta) : -a * std::sin(theta);
    for (int k = 0; k < 3; ++k) out[k] = along2 * d2[k] + along1 * d1[k];
  }
  /// Coefficients of α λ² + 2β λ + γ = 0 for the conic along q + λ·dir.
  void Quadratic(const double q[3], const double dir[3], double* alpha, double* beta,
                 double* gamma) const {
    double rel[3];
    for (int k = 0; k < 3; ++k) rel[k] = q[k] - f[k];
    const double xi = Dot(rel, d1);
    const double eta = Dot(rel, d2);
    const double dxi = Dot(dir, d1);
    const double deta = Dot(dir, d2);
    if (parabola) {  // η² = 4p(ξ + p)
      *alpha = deta * deta;
      *beta = eta * deta - 2.0 * p * dxi;
      *gamma = eta * eta - 4.0 * p * xi - 4.0 * p * p;
      return;
    }
    // ((ξ + c) / a)² - (η / b)² = 1
    const double x = xi + c;
    *alpha = dxi * dxi / (a * a) - deta * deta / (b * b);
    *beta = x * dxi / (a * a) - eta * deta / (b * b);
    *gamma = x * x / (a * a) - eta * eta / (b * b) - 1.0;
  }
};

/// Middle point and shoulder ratio σ of the segment [t0, t1]. 0, or the code.
int Segment(const Conic& conic, const Codes& codes, double u, const double normal[3], double t0,
            double t1, double p0[3], double q[3], double p2[3], double* sigma) {
  conic.Point(t0, p0);
  conic.Point(t1, p2);
  double tan0[3];
  double tan2[3];
  conic.Tangent(t0, tan0);
  conic.Tangent(t1, tan2);
  double minusTan2[3];
  double chord[3];
  for (int k = 0; k < 3; ++k) {
    minusTan2[k] = -tan2[k];
    chord[k] = p2[k] - p0[k];
  }
  // p0 + λ·tan0 = p2 + μ·tan2 + ν·normal, by Cramer's rule for λ.
  const double det = Det(tan0, minusTan2, normal);
  if (!(std::fabs(det) >= u)) return erPushCode(codes.name, codes.tangents, "zero length vector");
  const double lambda0 = Det(chord, minusTan2, normal) / det;
  double mid[3];
  double toMid[3];
  for (int k = 0; k < 3; ++k) {
    q[k] = p0[k] + lambda0 * tan0[k];
    mid[k] = 0.5 * (p0[k] + p2[k]);
    toMid[k] = mid[k] - q[k];
  }
  double alpha = 0.0;
  double beta = 0.0;
  double gamma = 0.0;
  conic.Quadratic(q, toMid, &alpha, &beta, &gamma);
  const double disc = beta * beta - alpha * gamma;
  if (!(disc >= 0.0)) return erPushCode(codes.name, codes.discriminant, "zero length vector");
  double lambda = 0.0;
  if (std::fabs(alpha) < u) {
    if (std::fabs(beta) < u) return erPushCode(codes.name, codes.line, "zero length vector");
    lambda = -gamma / (2.0 * beta);
  } else {
    lambda = (std::sqrt(disc) - beta) / alpha;
  }
  *sigma = std::fabs(1.0 - lambda);
  if (!(1.0 - *sigma >= u)) return erPushCode(codes.name, codes.ratio, codes.ratioMessage);
  return 0;
}

int MakeArc(const double tol[2], const Codes& codes, bool parabola, const double f[3],
            const double e1[3], const double e2[3], double start, double end, NW_CURVE** crvpp) {
  if (crvpp == nullptr || *crvpp != nullptr) return erPushCode(codes.name, 1, "illegal inputs ( crvpp )");
  if (tol == nullptr || f == nullptr || e1 == nullptr || e2 == nullptr) {
    return erPushCode(codes.name, 1, "NULL pointer");
  }
  const double u = tol[1];
  const double len1 = std::sqrt(Dot(e1, e1));
  const double len2 = std::sqrt(Dot(e2, e2));
  if (len1 < u) return erPushCode(codes.name, 2, "first vector length is zero");
  if (len2 < u) return erPushCode(codes.name, 3, "second vector length is zero");
  if (parabola && std::fabs(len1 - len2) > u) {
    return erPushCode(codes.name, 4, "length of two vector is different");
  }
  double sweep = end - start;
  if (!(sweep > 0.0)) return erPushCode(codes.name, codes.sweep, codes.sweepMessage);
  if (sweep > kTwoPi) sweep = kTwoPi;
  const int32_t k = sweep <= kSegmentAngle ? 1 : (sweep <= 2.0 * kSegmentAngle ? 2 : 3);

  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(3, 2 * k + 1, -1, -1, &raw) != 0) {
    return erPushCode(codes.name, codes.alloc, "err in nwAlcNbs2()");
  }
  NwCurvePtr arc(raw);
  double normal[3];
  Cross(e1, e2, normal);
  if (std::sqrt(Dot(normal, normal)) < u) {
    return erPushCode(codes.name, codes.normal, "normal vector length is zero");
  }

  Conic conic{parabola,
              0.5 * (len1 + len2),
              len1,
              len2,
              std::sqrt(len1 * len1 + len2 * len2),
              {f[0], f[1], f[2]},
              {},
              {}};
  for (int c = 0; c < 3; ++c) {
    conic.d1[c] = e1[c] / len1;
    conic.d2[c] = e2[c] / len2;
  }
  double* cp = arc->cpnt;  // dim -1: 4 doubles per point
  double endWeight = 0.0;
  for (int32_t j = 0; j < k; ++j) {
    const double t0 = start + j * sweep / k;
    const double t1 = t0 + sweep / k;
    double* p0 = cp + static_cast<std::size_t>(2 * j) * 4;
    double* q = p0 + 4;
    double* p2 = q + 4;
    double sigma = 0.0;
    if (const int rc = Segment(conic, codes, u, normal, t0, t1, p0, q, p2, &sigma); rc != 0) {
      return rc;
    }
    // A rational segment is unchanged when all its weights scale alike: each
    // is scaled so that it meets its neighbour with the first segment's end
    // weight; otherwise segments of different σ would pull their shared
    // point off the conic.
    if (j == 0) endWeight = 1.0 - sigma;
    p0[3] = endWeight;
    q[3] = sigma * endWeight / (1.0 - sigma);
    p2[3] = endWeight;
  }
  for (int32_t i = 0; i < 2 * k + 1; ++i) {
    double* pt = cp + static_cast<std::size_t>(i) * 4;
    for (int c = 0; c < 3; ++c) pt[c] *= pt[3];
  }
  double* knot = arc->knot;
  knot[0] = knot[1] = knot[2] = 0.0;
  for (int32_t i = 1; i < k; ++i) knot[2 * i + 1] = knot[2 * i + 2] = static_cast<double>(i) / k;
  knot[2 * k + 1] = knot[2 * k + 2] = knot[2 * k + 3] = 1.0;
  *crvpp = arc.release();
  return 0;
}

}  // namespace nw_ConicArc_cpp

int nwCvPrNb(const double tol[2], const double f[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp) {
  using namespace nw_ConicArc_cpp;
  return MakeArc(tol, kParabolaCodes, true, f, e1, e2, start, end, crvpp);
}

int nwCvHpNb(const double tol[2], const double f[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp) {
  using namespace nw_ConicArc_cpp;
  return MakeArc(tol, kHyperbolaCodes, false, f, e1, e2, start, end, crvpp);
}
