// Distances and closest points between points, lines, segments, a plane and a
// triangle. The 2D and 3D forms share one body per function, over the
// dimension N.
#include "geometry_core/bf_Distance.h"

#include <cmath>
#include <type_traits>

#include "geometry_core/bf_EffectiveTol.h"

namespace bf_Distance_cpp {

template <int N>
double Dot(const double* a, const double* b) {
  double s = 0.0;
  for (int i = 0; i < N; ++i) s += a[i] * b[i];
  return s;
}

template <int N>
double Dist(const double* a, const double* b) {
  double s = 0.0;
  for (int i = 0; i < N; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(s);
}

/// out := p + t·d.
template <int N>
void Along(const double* p, double t, const double* d, double* out) {
  for (int i = 0; i < N; ++i) out[i] = p[i] + t * d[i];
}

template <int N>
void Copy(const double* src, double* out) {
  if (out == nullptr) return;
  for (int i = 0; i < N; ++i) out[i] = src[i];
}

template <class T>
void Put(T* out, T value) {
  if (out != nullptr) *out = value;
}

template <int N>
int PtL(double tol, const double* p, const double* l, const double* d, double* foot, double* dist) {
  if (p == nullptr || l == nullptr || d == nullptr) return 1;
  const double len = std::sqrt(Dot<N>(d, d));
  if (!(len >= bfEffTol(tol))) return 1;
  double u[N];
  for (int i = 0; i < N; ++i) u[i] = d[i] / len;
  double pl[N];
  for (int i = 0; i < N; ++i) pl[i] = p[i] - l[i];
  double f[N];
  Along<N>(l, Dot<N>(pl, u), u, f);
  Copy<N>(f, foot);
  Put(dist, Dist<N>(p, f));
  return 0;
}

template <int N>
int PointToInfLine(double tol, const double* p, const double* l, const double* d, double* t,
                   double* dist, double* foot) {
  if (p == nullptr || l == nullptr || d == nullptr) return 1;
  const double dd = Dot<N>(d, d);
  double tt = 0.0;
  if (std::sqrt(dd) >= bfEffTol(tol)) {
    double pl[N];
    for (int i = 0; i < N; ++i) pl[i] = p[i] - l[i];
    tt = Dot<N>(pl, d) / dd;
  }
  double f[N];
  Along<N>(l, tt, d, f);
  Put(t, tt);
  Put(dist, Dist<N>(p, f));
  Copy<N>(f, foot);
  return 0;
}

template <int N>
int PointToSegment(double tol, const double* p, const double* a, const double* b, double* s,
                   double* dist, double* foot) {
  if (p == nullptr || a == nullptr || b == nullptr) return 1;
  double e[N];
  for (int i = 0; i < N; ++i) e[i] = b[i] - a[i];
  double ss = 0.0;
  double f[N];
  PointToInfLine<N>(tol, p, a, e, &ss, nullptr, f);
  if (ss < 0.0) {
    ss = 0.0;
    Copy<N>(a, f);
  } else if (ss > 1.0) {
    ss = 1.0;
    Copy<N>(b, f);
  }
  Put(s, ss);
  Put(dist, Dist<N>(p, f));
  Copy<N>(f, foot);
  return 0;
}

/// Parameters s1, s2 along the unit directions u, v of the closest points of
/// the lines p1 + s1·u and p2 + s2·v; true when the lines are parallel.
bool UnitLineParams(double tol, const double* p1, const double* u, const double* p2,
                    const double* v, double& s1, double& s2, std::integral_constant<int, 3>) {
  const double c = Dot<3>(u, v);
  const double r = 1.0 - c * c;
  double w[3];
  for (int i = 0; i < 3; ++i) w[i] = p1[i] - p2[i];
  const double a = Dot<3>(w, u);
  const double b = Dot<3>(w, v);
  if (std::fabs(r) <= tol) {
    s1 = 0.0;
    s2 = b;
    return true;
  }
  s1 = (c * b - a) / r;
  s2 = (b - c * a) / r;
  return false;
}

bool UnitLineParams(double tol, const double* p1, const double* u, const double* p2,
                    const double* v, double& s1, double& s2, std::integral_constant<int, 2>) {
  const double m = u[0] * v[1] - u[1] * v[0];
  const double w[2] = {p2[0] - p1[0], p2[1] - p1[1]};
  if (std::fabs(m) <= tol) {
    s1 = 0.0;
    s2 = -Dot<2>(w, v);
    return true;
  }
  s1 = (w[0] * v[1] - w[1] * v[0]) / m;
  s2 = (w[0] * u[1] - w[1] * u[0]) / m;
  return false;
}

template <int N>
int InfLineToInfLine(double tol, const double* p1, const double* d1, const double* p2,
                     const double* d2, int* parallel, double* t1, double* t2, double* q1,
                     double* q2, double* dist) {
  if (p1 == nullptr || d1 == nullptr || p2 == nullptr || d2 == nullptr) return 1;
  const double eff = bfEffTol(tol);
  const double len1 = std::sqrt(Dot<N>(d1, d1));
  if (!(len1 >= eff)) return 1;
  const double len2 = std::sqrt(Dot<N>(d2, d2));
  if (!(len2 >= eff)) return 2;
  double u[N], v[N];
  for (int i = 0; i < N; ++i) {
    u[i] = d1[i] / len1;
    v[i] = d2[i] / len2;
  }
  double s1 = 0.0, s2 = 0.0;
  const bool par = UnitLineParams(tol, p1, u, p2, v, s1, s2, std::integral_constant<int, N>{});
  double a[N], b[N];
  Along<N>(p1, s1, u, a);
  Along<N>(p2, s2, v, b);
  Put(parallel, par ? 1 : 0);
  Put(t1, s1 / len1);
  Put(t2, s2 / len2);
  Copy<N>(a, q1);
  Copy<N>(b, q2);
  Put(dist, Dist<N>(a, b));
  return 0;
}

template <int N>
int InfLineToSegment(double tol, const double* p1, const double* d1, const double* a,
                     const double* b, double* t1, double* s, double* q1, double* q2,
                     double* dist) {
  if (p1 == nullptr || d1 == nullptr || a == nullptr || b == nullptr) return 1;
  const double len1 = std::sqrt(Dot<N>(d1, d1));
  if (!(len1 >= bfEffTol(tol))) return 1;
  double e[N];
  for (int i = 0; i < N; ++i) e[i] = b[i] - a[i];
  double ss = -1.0;
  if (std::sqrt(Dot<N>(e, e)) >= bfEffTol(tol)) {
    double tt = 0.0, x1[N], x2[N], dd = 0.0;
    if (InfLineToInfLine<N>(tol, p1, d1, a, e, nullptr, &tt, &ss, x1, x2, &dd) != 0) return 10;
    if (ss >= 0.0 && ss <= 1.0) {
      Put(t1, tt);
      Put(s, ss);
      Copy<N>(x1, q1);
      Copy<N>(x2, q2);
      Put(dist, dd);
      return 0;
    }
  }
  // A short segment or a clamped parameter: the nearer end, projected back.
  const double* end = ss > 1.0 ? b : a;
  ss = ss > 1.0 ? 1.0 : 0.0;
  double u[N];
  for (int i = 0; i < N; ++i) u[i] = d1[i] / len1;
  double tu = 0.0, dd = 0.0, f[N];
  PointToInfLine<N>(tol, end, p1, u, &tu, &dd, f);
  Put(t1, tu / len1);
  Put(s, ss);
  Copy<N>(f, q1);
  Copy<N>(end, q2);
  Put(dist, dd);
  return 0;
}

template <int N>
int SegmentToSegment(double tol, const double* a1, const double* b1, const double* a2,
                     const double* b2, double* s1, double* s2, double* q1, double* q2,
                     double* dist) {
  if (a1 == nullptr || b1 == nullptr || a2 == nullptr || b2 == nullptr) return 1;
  double e[N];
  for (int i = 0; i < N; ++i) e[i] = b1[i] - a1[i];
  double ss1 = -1.0;
  if (std::sqrt(Dot<N>(e, e)) >= bfEffTol(tol)) {
    double ss2 = 0.0, x1[N], x2[N], dd = 0.0;
    if (InfLineToSegment<N>(tol, a1, e, a2, b2, &ss1, &ss2, x1, x2, &dd) != 0) return 10;
    if (ss1 >= 0.0 && ss1 <= 1.0) {
      Put(s1, ss1);
      Put(s2, ss2);
      Copy<N>(x1, q1);
      Copy<N>(x2, q2);
      Put(dist, dd);
      return 0;
    }
  }
  const bool atEnd = ss1 > 1.0;
  const double* end = atEnd ? b1 : a1;
  double ss2 = 0.0, dd = 0.0, f[N];
  if (PointToSegment<N>(tol, end, a2, b2, &ss2, &dd, f) != 0) return atEnd ? 12 : 11;
  Put(s1, atEnd ? 1.0 : 0.0);
  Put(s2, ss2);
  Copy<N>(end, q1);
  Copy<N>(f, q2);
  Put(dist, dd);
  return 0;
}

}  // namespace bf_Distance_cpp

int bfVecPtL(double tol, const double p[3], const double l[3], const double d[3], double foot[3],
             double* dist) {
  return bf_Distance_cpp::PtL<3>(tol, p, l, d, foot, dist);
}

int bfPntLineDist2D(double tol, const double p[2], const double l[2], const double d[2],
                    double foot[2], double* dist) {
  return bf_Distance_cpp::PtL<2>(tol, p, l, d, foot, dist);
}

int bfVecPointToInfLine(double tol, const double p[3], const double l[3], const double d[3],
                        double* t, double* dist, double foot[3]) {
  return bf_Distance_cpp::PointToInfLine<3>(tol, p, l, d, t, dist, foot);
}

int bfVecPointToInfLine2D(double tol, const double p[2], const double l[2], const double d[2],
                          double* t, double* dist, double foot[2]) {
  return bf_Distance_cpp::PointToInfLine<2>(tol, p, l, d, t, dist, foot);
}

int bfVecPointToLineSegment(double tol, const double p[3], const double a[3], const double b[3],
                            double* s, double* dist, double foot[3]) {
  return bf_Distance_cpp::PointToSegment<3>(tol, p, a, b, s, dist, foot);
}

int bfVecPointToLineSegment2D(double tol, const double p[2], const double a[2],
                              const double b[2], double* s, double* dist, double foot[2]) {
  return bf_Distance_cpp::PointToSegment<2>(tol, p, a, b, s, dist, foot);
}

int bfVecInfLineToInfLine(double tol, const double p1[3], const double d1[3], const double p2[3],
                          const double d2[3], int* parallel, double* t1, double* t2, double q1[3],
                          double q2[3], double* dist) {
  return bf_Distance_cpp::InfLineToInfLine<3>(tol, p1, d1, p2, d2, parallel, t1, t2, q1, q2, dist);
}

int bfVecInfLineToInfLine2D(double tol, const double p1[2], const double d1[2],
                            const double p2[2], const double d2[2], int* parallel, double* t1,
                            double* t2, double q1[2], double q2[2], double* dist) {
  return bf_Distance_cpp::InfLineToInfLine<2>(tol, p1, d1, p2, d2, parallel, t1, t2, q1, q2, dist);
}

int bfVecInfLineToLineSegment(double tol, const double p1[3], const double d1[3],
                              const double a[3], const double b[3], double* t1, double* s,
                              double q1[3], double q2[3], double* dist) {
  return bf_Distance_cpp::InfLineToSegment<3>(tol, p1, d1, a, b, t1, s, q1, q2, dist);
}

int bfVecInfLineToLineSegment2D(double tol, const double p1[2], const double d1[2],
                                const double a[2], const double b[2], double* t1, double* s,
                                double q1[2], double q2[2], double* dist) {
  return bf_Distance_cpp::InfLineToSegment<2>(tol, p1, d1, a, b, t1, s, q1, q2, dist);
}

int bfVecLineSegmentToLineSegment(double tol, const double a1[3], const double b1[3],
                                  const double a2[3], const double b2[3], double* s1, double* s2,
                                  double q1[3], double q2[3], double* dist) {
  return bf_Distance_cpp::SegmentToSegment<3>(tol, a1, b1, a2, b2, s1, s2, q1, q2, dist);
}

int bfVecLineSegmentToLineSegment2D(double tol, const double a1[2], const double b1[2],
                                    const double a2[2], const double b2[2], double* s1,
                                    double* s2, double q1[2], double q2[2], double* dist) {
  return bf_Distance_cpp::SegmentToSegment<2>(tol, a1, b1, a2, b2, s1, s2, q1, q2, dist);
}

int bfVecLinePlane(double tol, const double p[3], const double d[3], const double q[3],
                   const double n[3], double x[3]) {
  using namespace bf_Distance_cpp;
  if (p == nullptr || d == nullptr || q == nullptr || n == nullptr || x == nullptr) return 1;
  const double dn = Dot<3>(d, n);
  if (!(std::fabs(dn) >= tol) || dn == 0.0) return 2;  // never divide by an exact zero
  double qp[3];
  for (int i = 0; i < 3; ++i) qp[i] = q[i] - p[i];
  Along<3>(p, Dot<3>(qp, n) / dn, d, x);
  return 0;
}

int bfCalcClosestPointOnTriangle(const double p[3], const double a[3], const double b[3],
                                 const double c[3], double x[3], double weights[3]) {
  using namespace bf_Distance_cpp;
  if (p == nullptr || a == nullptr || b == nullptr || c == nullptr || x == nullptr ||
      weights == nullptr) {
    return 1;
  }
  const auto result = [&](double wa, double wb, double wc) {
    for (int i = 0; i < 3; ++i) x[i] = wa * a[i] + wb * b[i] + wc * c[i];
    weights[0] = wa;
    weights[1] = wb;
    weights[2] = wc;
    return 0;
  };
  double ab[3], ac[3], ap[3], bp[3], cp[3];
  for (int i = 0; i < 3; ++i) {
    ab[i] = b[i] - a[i];
    ac[i] = c[i] - a[i];
    ap[i] = p[i] - a[i];
    bp[i] = p[i] - b[i];
    cp[i] = p[i] - c[i];
  }
  // Voronoi regions of the vertices, then of the edges, then the face.
  const double d1 = Dot<3>(ab, ap), d2 = Dot<3>(ac, ap);
  if (d1 <= 0.0 && d2 <= 0.0) return result(1.0, 0.0, 0.0);
  const double d3 = Dot<3>(ab, bp), d4 = Dot<3>(ac, bp);
  if (d3 >= 0.0 && d4 <= d3) return result(0.0, 1.0, 0.0);
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0 && d1 > 0.0 && d3 < 0.0) {
    const double v = d1 / (d1 - d3);
    return result(1.0 - v, v, 0.0);
  }
  const double d5 = Dot<3>(ab, cp), d6 = Dot<3>(ac, cp);
  if (d6 >= 0.0 && d5 <= d6) return result(0.0, 0.0, 1.0);
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0 && d2 > 0.0 && d6 < 0.0) {
    const double w = d2 / (d2 - d6);
    return result(1.0 - w, 0.0, w);
  }
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0.0 && d4 - d3 > 0.0 && d5 - d6 > 0.0) {
    const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return result(0.0, 1.0 - w, w);
  }
  const double den = 1.0 / (va + vb + vc);
  const double v = vb * den, w = vc * den;
  return result(1.0 - v - w, v, w);
}
