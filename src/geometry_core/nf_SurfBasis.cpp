#include "geometry_core/nf_SurfBasis.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nf_SurfBasis_cpp {

// Knot differences within this fraction of the zero tolerance count as zero in
// the basis recursions, so that a double knot never divides.
constexpr double kKnotZeroFraction = 0.1;
// A parameter on a collapsed edge moves this fraction of the zero tolerance
// inside, where the derivatives are the limit from inside and do not vanish.
constexpr double kEdgeNudgeFraction = 0.2;

/// One direction of a surface as the basis routines see it.
struct Direction {
  int ord;
  int ncpnt;
  const double* knot;
  double* bx;  // basis table, level k of function j at k + j·ord
  double* bd;  // derivative table, same layout
};

Direction DirectionOf(const NF_SURFACE* s, const NF_DEBOOR* d, int dir) {
  if (dir == 0) return {s->uord, s->ucpnt, s->uknot, d->ubxfunc, d->ubdfunc};
  return {s->vord, s->vcpnt, s->vknot, d->vbxfunc, d->vbdfunc};
}

bool SpanValid(int span, int ord, int ncpnt) { return span >= ord - 1 && span <= ncpnt - 1; }

/// The work area was laid out for this surface, so its tables fit every index.
bool AreaFits(const NF_SURFACE* s, const NF_DEBOOR* d) {
  return d->uord == s->uord && d->vord == s->vord && d->ucpnt == s->ucpnt && d->vcpnt == s->vcpnt &&
         d->ubxfunc != nullptr && d->vbxfunc != nullptr && d->ubdfunc != nullptr &&
         d->vbdfunc != nullptr && d->pt != nullptr && d->qt != nullptr;
}

/// a / d, or 0 when d counts as zero.
double Ratio(double a, double d, double e) { return std::fabs(d) <= e ? 0.0 : a / d; }

/// Cox-de Boor table of one direction at parameter x in span s.
void BasisTable(const Direction& dir, int s, double x, double e) {
  const int k = dir.ord;
  const double* t = dir.knot;
  for (int j = s - k + 1; j <= s; ++j) {
    for (int l = 0; l < k; ++l) dir.bx[l + j * k] = 0.0;
  }
  dir.bx[s * k] = 1.0;
  for (int m = 2; m <= k; ++m) {
    for (int j = s - m + 1; j <= s; ++j) {
      double value = Ratio(x - t[j], t[j + m - 1] - t[j], e) * dir.bx[(m - 2) + j * k];
      if (j < s)
        value += Ratio(t[j + m] - x, t[j + m] - t[j + 1], e) * dir.bx[(m - 2) + (j + 1) * k];
      dir.bx[(m - 1) + j * k] = value;
    }
  }
}

/// Derivatives 0 .. n of the full-order functions of span s into bd.
void DerivativeTable(const Direction& dir, int s, int n, double e) {
  const int k = dir.ord;
  const double* t = dir.knot;
  for (int d = k - n; d <= k; ++d) {
    const int i = k - d;
    for (int j = s - k + 1; j <= s; ++j) dir.bd[j * k] = dir.bx[(d - 1) + j * k];
    for (int l = 0; l < i; ++l) {
      for (int j = s - k + 1; j <= s; ++j) dir.bd[(l + 1) + j * k] = 0.0;
      for (int j = s - d - l; j <= s; ++j) {
        double value = Ratio(dir.bd[l + j * k], t[j + d + l] - t[j], e);
        if (j < s) value -= Ratio(dir.bd[l + (j + 1) * k], t[j + d + l + 1] - t[j + 1], e);
        dir.bd[(l + 1) + j * k] = (d + l) * value;
      }
    }
  }
}

/// Walks one edge of the net: flag 1 at the first pair of consecutive points
/// closer than the coincident tolerance. 0, or 1 (first point) / 2 (a later
/// point) for a weight below the zero tolerance.
int EdgeFlag(const NF_SURFACE* s, int iFixed, int jFixed, int from, int to, bool alongV,
             const double tol[2], int* flag) {
  double prev[3] = {0.0, 0.0, 0.0};
  for (int k = from; k <= to; ++k) {
    const int i = alongV ? iFixed : k;
    const int j = alongV ? k : jFixed;
    const double* p = s->cpnt + (static_cast<std::size_t>(j) * static_cast<std::size_t>(s->ucpnt) +
                                 static_cast<std::size_t>(i)) *
                                    4;
    if (!(std::fabs(p[3]) >= tol[1])) return k == from ? 1 : 2;
    const double cur[3] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
    if (k > from) {
      const double dx = cur[0] - prev[0];
      const double dy = cur[1] - prev[1];
      const double dz = cur[2] - prev[2];
      if (std::sqrt(dx * dx + dy * dy + dz * dz) < tol[0]) {
        *flag = 1;
        return 0;
      }
    }
    prev[0] = cur[0];
    prev[1] = cur[1];
    prev[2] = cur[2];
  }
  return 0;
}

/// Span snapping of one direction (the test uses the original parameter x).
void SnapSpan(const double* t, int ord, int ncpnt, double x, double zero, double* xOut, int* span) {
  int s = *span;
  if (s >= ord - 1) {
    while (s < ncpnt - 1 && t[s + 1] - x < zero) {
      ++s;
      *xOut = t[s];
    }
  }
  if (s == ncpnt - 1 && s >= ord - 1) {
    while (s > ord - 1 && t[ncpnt] - t[s] < zero) {
      --s;
      *xOut = t[s + 1];
    }
  }
  *span = s;
}

/// Runs the degenerate-edge test at most once per evaluation.
class EdgeTest {
 public:
  EdgeTest(const double tol[2], const NF_SURFACE* s, int iu, int iv)
      : m_tol(tol), m_surface(s), m_iu(iu), m_iv(iv) {}
  /// Flag e (0 u start .. 3 v end) into *set; the test's status.
  int Flag(int e, bool* set) {
    if (!m_done) {
      m_status = nfCkDgSg(m_tol, m_iu, m_iv, m_surface, m_flags);
      m_done = true;
    }
    *set = m_status == 0 && m_flags[e] != 0;
    return m_status;
  }

 private:
  const double* m_tol;
  const NF_SURFACE* m_surface;
  int m_iu;
  int m_iv;
  int m_flags[4] = {0, 0, 0, 0};
  bool m_done = false;
  int m_status = 0;
};

}  // namespace nf_SurfBasis_cpp

int nfSetBf2(const double tol[2], int reqflg, double u, double v, int iu, int iv,
             const NF_SURFACE* surface, NF_DEBOOR* dbr) {
  using namespace nf_SurfBasis_cpp;
  constexpr const char* kName = "nfSetBf2";
  if (surface == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  if (dbr == nullptr || !AreaFits(surface, dbr)) {
    erPush(kName, 2, "illegal inputs ( deboorp )");
    return 2;
  }
  if (reqflg > 2) {
    erPush(kName, 3, "illegal inputs ( reqflg )");
    return 3;
  }
  const bool wantU = reqflg == 0 || reqflg == 1;
  const bool wantV = reqflg == 0 || reqflg == 2;
  // A span outside its range would index the tables outside the area.
  if ((wantU && !SpanValid(iu, surface->uord, surface->ucpnt)) ||
      (wantV && !SpanValid(iv, surface->vord, surface->vcpnt))) {
    erPush(kName, 4, "illegal inputs ( iu or iv )");
    return 4;
  }
  const double e = kKnotZeroFraction * tol[1];
  if (wantU) BasisTable(DirectionOf(surface, dbr, 0), iu, u, e);
  if (wantV) BasisTable(DirectionOf(surface, dbr, 1), iv, v, e);
  return 0;
}

int nfSetBf(const double tol[2], int reqflg, double u, double v, int iu, int iv,
            NF_SURFACE* surface) {
  constexpr const char* kName = "nfSetBf";
  if (surface == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  int32_t attached = -1;
  if (nfAtcDBR(surface, &attached) != 0 || surface->deBoorCox == nullptr) {
    erPush(kName, 2, "err in nfAtcDBR()");
    return 2;
  }
  if (nfSetBf2(tol, reqflg, u, v, iu, iv, surface, surface->deBoorCox) != 0) {
    erPush(kName, 3, "err in nfSetBf2()");
    return 3;
  }
  return 0;
}

int nfSetBfDeriv2(const double tol[2], int dir, int span, int n, const NF_SURFACE* surface,
                  NF_DEBOOR* dbr) {
  using namespace nf_SurfBasis_cpp;
  constexpr const char* kName = "nfSetBfDeriv2";
  if (surface == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  if (dbr == nullptr || !AreaFits(surface, dbr)) {
    erPush(kName, 2, "illegal inputs ( deboorp )");
    return 2;
  }
  if (n < 0) {
    erPush(kName, 3, "illegal inputs ( driv )");
    return 3;
  }
  if (dir != 0 && dir != 1) {
    erPush(kName, 4, "illegal inputs ( eUV )");
    return 4;
  }
  const Direction d = DirectionOf(surface, dbr, dir);
  if (n >= d.ord) {
    erPush(kName, 5, "can't derivative");
    return 5;
  }
  if (!SpanValid(span, d.ord, d.ncpnt)) {
    erPush(kName, 6, "illegal inputs ( span )");
    return 6;
  }
  DerivativeTable(d, span, n, kKnotZeroFraction * tol[1]);
  return 0;
}

int nfSetBfDeriv(const double tol[2], int dir, int span, int n, NF_SURFACE* surface) {
  constexpr const char* kName = "nfSetBfDeriv";
  if (surface == nullptr || surface->deBoorCox == nullptr) {
    erPush(kName, 1, "no DeBoorCox Work area");
    return 1;
  }
  if (nfSetBfDeriv2(tol, dir, span, n, surface, surface->deBoorCox) != 0) {
    erPush(kName, 2, "err in nfSetBfDeriv2()");
    return 2;
  }
  return 0;
}

int nfCalVc2(const double tol[2], int iu, int iv, int uorder, int vorder, const NF_SURFACE* surface,
             NF_DEBOOR* dbr) {
  using namespace nf_SurfBasis_cpp;
  constexpr const char* kName = "nfCalVc2";
  if (surface == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  if (dbr == nullptr || !AreaFits(surface, dbr)) {
    erPush(kName, 2, "illegal inputs ( deboorp )");
    return 2;
  }
  if (uorder < 0 || vorder < 0) {
    erPush(kName, 3, "illegal inputs ( udriv or vdriv )");
    return 3;
  }
  if (nfSetBfDeriv2(tol, 0, iu, uorder, surface, dbr) != 0) {
    erPush(kName, 4, "err in nfSetBfDeriv2() (NF_U)");
    return 4;
  }
  if (nfSetBfDeriv2(tol, 1, iv, vorder, surface, dbr) != 0) {
    erPush(kName, 5, "err in nfSetBfDeriv2() (NF_V)");
    return 5;
  }
  const int uord = surface->uord;
  const int vord = surface->vord;
  const std::size_t ucpnt = static_cast<std::size_t>(surface->ucpnt);
  for (int i = 0; i <= uorder; ++i) {
    for (int j = 0; j <= vorder; ++j) {
      double q[4] = {0.0, 0.0, 0.0, 0.0};
      for (int m = iv - vord + 1; m <= iv; ++m) {
        const double nv = dbr->vbdfunc[j + m * vord];
        const double* row = surface->cpnt + static_cast<std::size_t>(m) * ucpnt * 4;
        for (int l = iu - uord + 1; l <= iu; ++l) {
          const double f = dbr->ubdfunc[i + l * uord] * nv;
          const double* p = row + static_cast<std::size_t>(l) * 4;
          for (int c = 0; c < 4; ++c) q[c] += f * p[c];
        }
      }
      double* out = dbr->qt + 4 * (j + i * vord);
      for (int c = 0; c < 4; ++c) out[c] = q[c];
    }
  }
  const double w = dbr->qt[3];
  if (!(std::fabs(w) >= tol[1])) {
    erPush(kName, 6, "divided by 0");
    return 6;
  }
  for (int k = 0; k <= uorder; ++k) {
    for (int l = 0; l <= vorder; ++l) {
      double sum[3] = {0.0, 0.0, 0.0};
      double binomM = 1.0;
      for (int m = 0; m <= k; ++m) {
        if (m > 0) binomM = binomM * (k - m + 1) / m;
        double binomG = 1.0;
        for (int g = 0; g <= l; ++g) {
          if (g > 0) binomG = binomG * (l - g + 1) / g;
          if (m == 0 && g == 0) continue;
          const double wmg = dbr->qt[4 * (g + m * vord) + 3];
          const double* prev = dbr->pt + 3 * ((l - g) + (k - m) * vord);
          for (int c = 0; c < 3; ++c) sum[c] += binomM * binomG * wmg * prev[c];
        }
      }
      const double* q = dbr->qt + 4 * (l + k * vord);
      double* out = dbr->pt + 3 * (l + k * vord);
      for (int c = 0; c < 3; ++c) out[c] = (q[c] - sum[c]) / w;
    }
  }
  return 0;
}

int nfCalVc(const double tol[2], int iu, int iv, int uorder, int vorder, NF_SURFACE* surface) {
  constexpr const char* kName = "nfCalVc";
  int32_t attached = -1;
  if (nfAtcDBR(surface, &attached) != 0 || surface->deBoorCox == nullptr) {
    erPush(kName, 1, "err in nfAtcDBR()");
    return 1;
  }
  if (nfCalVc2(tol, iu, iv, uorder, vorder, surface, surface->deBoorCox) != 0) {
    erPush(kName, 2, "err in nfCalVc2()");
    return 2;
  }
  return 0;
}

int nfCkDgSg(const double tol[2], int iu, int iv, const NF_SURFACE* surface, int flags[4]) {
  using namespace nf_SurfBasis_cpp;
  constexpr const char* kName = "nfCkDgSg";
  if (flags != nullptr) flags[0] = flags[1] = flags[2] = flags[3] = 0;
  if (tol == nullptr || surface == nullptr || flags == nullptr ||
      !SpanValid(iu, surface->uord, surface->ucpnt) ||
      !SpanValid(iv, surface->vord, surface->vcpnt)) {
    erPush(kName, 12, "illegal inputs");
    return 12;
  }
  const int vFrom = iv - surface->vord + 1;
  const int uFrom = iu - surface->uord + 1;
  struct Edge {
    int iFixed, jFixed, from, to;
    bool alongV;
    int firstCode;
  };
  const Edge edges[4] = {
      {0, 0, vFrom, iv, true, 1},                    // u start: column 0
      {surface->ucpnt - 1, 0, vFrom, iv, true, 4},   // u end
      {0, 0, uFrom, iu, false, 7},                   // v start: row 0
      {0, surface->vcpnt - 1, uFrom, iu, false, 10}  // v end
  };
  for (int e = 0; e < 4; ++e) {
    const Edge& g = edges[e];
    const int rc = EdgeFlag(surface, g.iFixed, g.jFixed, g.from, g.to, g.alongV, tol, &flags[e]);
    if (rc != 0) {
      const int code = g.firstCode + rc - 1;
      erPush(kName, code, "weight of ctrl pnt is almost zero");
      return code;
    }
  }
  return 0;
}

int nfSnapSpanAndNudgeEdge(const double tol[2], const NF_SURFACE* surface, double* u, double* v,
                           int* iu, int* iv) {
  using namespace nf_SurfBasis_cpp;
  const double zero = tol[1];
  const double* tu = surface->uknot;
  const double* tv = surface->vknot;
  SnapSpan(tu, surface->uord, surface->ucpnt, *u, zero, u, iu);
  SnapSpan(tv, surface->vord, surface->vcpnt, *v, zero, v, iv);
  EdgeTest test(tol, surface, *iu, *iv);
  bool set = false;
  const double nudge = kEdgeNudgeFraction * zero;
  if (std::fabs(*u - tu[surface->uord - 1]) < zero) {
    if (const int rc = test.Flag(0, &set); rc != 0) return rc;
    if (set) *u += nudge;
  }
  if (std::fabs(*u - tu[surface->ucpnt]) < zero) {
    if (const int rc = test.Flag(1, &set); rc != 0) return rc;
    if (set) *u -= nudge;
  }
  if (std::fabs(*v - tv[surface->vord - 1]) < zero) {
    if (const int rc = test.Flag(2, &set); rc != 0) return rc;
    if (set) *v += nudge;
  }
  if (std::fabs(*v - tv[surface->vcpnt]) < zero) {
    if (const int rc = test.Flag(3, &set); rc != 0) return rc;
    if (set) *v -= nudge;
  }
  return 0;
}

int nfGtDriv(const double tol[2], int uorder, int vorder, double u, double v, NF_SURFACE* surface,
             double out[3]) {
  constexpr const char* kName = "nfGtDriv";
  if (surface == nullptr || tol == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  int32_t attached = -1;
  if (nfAtcDBR(surface, &attached) != 0 || surface->deBoorCox == nullptr) {
    erPush(kName, 2, "err in nfAtcDBR()");
    return 2;
  }
  int32_t iu = 0;
  int32_t iv = 0;
  if (nfGetIs(tol, 0, u, v, &iu, &iv, surface) != 0) {
    erPush(kName, 3, "err in nfGetIs()");
    return 3;
  }
  double uu = u;
  double vv = v;
  if (nfSnapSpanAndNudgeEdge(tol, surface, &uu, &vv, &iu, &iv) != 0) {
    erPush(kName, 4, "err in nfCkDgSg()");
    return 4;
  }
  if (nfSetBf(tol, 0, uu, vv, iu, iv, surface) != 0) {
    erPush(kName, 5, "err in nfSetBf()");
    return 5;
  }
  if (nfCalVc(tol, iu, iv, uorder, vorder, surface) != 0) {
    erPush(kName, 6, "err in nfCalVc()");
    return 6;
  }
  if (out != nullptr) {
    const double* p = surface->deBoorCox->pt + 3 * (vorder + uorder * surface->vord);
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
  }
  return 0;
}
