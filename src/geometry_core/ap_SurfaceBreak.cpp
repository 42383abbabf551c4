#include "geometry_core/ap_SurfaceBreak.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfaceBreak.h"
#include "geometry_core/nf_SurfaceLines.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"

namespace ap_SurfaceBreak_cpp {

using nf_SurfaceLines_h::Lines;
using nf_SurfaceLines_h::LinesOf;
using nf_SurfaceLines_h::PointIndex;

int32_t DirOf(int32_t dir) { return dir == 0 ? 0 : 1; }

/// Copies n knots.
void CopyKnots(const double* from, std::size_t n, double* to) {
  std::memcpy(to, from, n * sizeof(double));
}

/// A knot curve of the direction: its order, count and knots, points unset.
int KnotCurve(const NF_SURFACE* s, int32_t d, NwCurvePtr& out) {
  const Lines l = LinesOf(s, d);
  NW_CURVE* raw = nullptr;
  const int rc = nwAlcNbs2(l.ord, l.cnt, -1, d == 0 ? s->uratflg : s->vratflg, &raw);
  out.reset(raw);
  if (rc != 0) return rc;
  CopyKnots(nf_SurfaceLines_h::KnotsOf(s, d), static_cast<std::size_t>(l.ord + l.cnt), raw->knot);
  return 0;
}

/// Frees *pp and hands it the refined record.
void Replace(NF_SURFACE** pp, NfSurfacePtr& refined) {
  nfFreNbf(pp);
  *pp = refined.release();
}

/// Largest s in [ord - 1, cnt - 1] with K[s] <= t, without tolerance.
int32_t PlainSpan(const double* K, int32_t ord, int32_t cnt, double t) {
  int32_t lo = ord - 1;
  int32_t hi = cnt;
  if (!(t >= K[lo])) return lo;
  if (t >= K[hi]) return hi - 1;
  for (int32_t mid = (lo + hi) / 2; mid != lo; mid = (lo + hi) / 2) {
    if (t < K[mid]) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return lo;
}

/// The greatest control-polygon length of the lines of direction d, Cartesian.
/// 0 or 1 (2) for a weight below tol on the first (second) point of a pair.
int LongestPolygon(const NF_SURFACE* s, int32_t d, double tol, double* longest) {
  const Lines l = LinesOf(s, d);
  *longest = 0.0;
  for (int32_t line = 0; line < l.nlines; ++line) {
    double length = 0.0;
    for (int32_t i = 0; i + 1 < l.cnt; ++i) {
      const double* p = s->cpnt + PointIndex(l, line, i) * 4;
      const double* q = s->cpnt + PointIndex(l, line, i + 1) * 4;
      if (!(std::fabs(p[3]) >= tol)) return 1;
      if (!(std::fabs(q[3]) >= tol)) return 2;
      length += std::hypot(p[0] / p[3] - q[0] / q[3], p[1] / p[3] - q[1] / q[3],
                           p[2] / p[3] - q[2] / q[3]);
    }
    *longest = std::max(*longest, length);
  }
  return 0;
}

/// The break of apUBreak (d 0) and apVBreak (d 1), reported under name.
int Break(const char* name, int32_t d, const double tols[2], double t, const NF_SURFACE* surface,
          NF_SURFACE** out1, NF_SURFACE** out2) {
  if (out1 != nullptr) *out1 = nullptr;
  if (out2 != nullptr) *out2 = nullptr;
  if (tols == nullptr || surface == nullptr || out1 == nullptr || out2 == nullptr) {
    return erPushCode(name, 8, "illegal inputs");
  }
  double longest = 0.0;
  if (const int rc = LongestPolygon(surface, d, tols[1], &longest); rc != 0) {
    return erPushCode(name, rc, "zero weight.");
  }
  if (tols[0] > longest) {
    return erPushCode(name, 3,
                      d == 0 ? "given surface degenerated in u." : "given surface degenerated in v.");
  }
  const Lines l = LinesOf(surface, d);
  const double* K = nf_SurfaceLines_h::KnotsOf(surface, d);
  const double start = K[l.ord - 1];
  const double end = K[l.cnt];
  const double snap = std::max(nhGetParamTol(), (end - start) * tols[0] / longest);
  const int32_t s = PlainSpan(K, l.ord, l.cnt, t);
  const double g = K[s];
  const double h = K[s + 1];
  const bool nearStart = t - g < snap;
  const bool nearEnd = h - t < snap;
  if (nearStart && nearEnd) return erPushCode(name, 4, "break at degenerated segment.");
  const double b = nearStart ? g : (nearEnd ? h : t);
  // b equals a range end only when it was snapped onto that very knot value.
  if (b == start || b == end) {
    NF_SURFACE* copy = nullptr;
    if (nfCpyNbf(surface, &copy) != 0) {
      return b == start ? erPushCode(name, 5, "err in nfCpyNbf() (wksurf2)")
                        : erPushCode(name, 6, "err in nfCpyNbf() (wksurf1)");
    }
    if (b == start) {
      *out2 = copy;
      return -1;
    }
    *out1 = copy;
    return -2;
  }
  NF_SURFACE* raw1 = nullptr;
  NF_SURFACE* raw2 = nullptr;
  if (nfBrkNb2(tols, d, b, surface, &raw1, &raw2) != 0) {
    return erPushCode(name, 7, "err in nfBrkNb2()");
  }
  NfSurfacePtr first(raw1);
  NfSurfacePtr second(raw2);
  if (nearStart || nearEnd) {
    // The pieces meet at the requested parameter, not at the knot they were cut at.
    double* K1 = nf_SurfaceLines_h::KnotsOf(first.get(), d);
    double* K2 = nf_SurfaceLines_h::KnotsOf(second.get(), d);
    const Lines l1 = LinesOf(first.get(), d);
    for (int32_t k = 0; k < l.ord; ++k) {
      nhTrackedSet(&first->tracker, &K1[l1.cnt + l1.ord - 1 - k], t);
      nhTrackedSet(&second->tracker, &K2[k], t);
    }
  }
  *out1 = first.release();
  *out2 = second.release();
  return 0;
}

}  // namespace ap_SurfaceBreak_cpp

int apInsKnt(const double tols[2], int32_t dir, double t, int32_t* ik, NF_SURFACE** pp) {
  using namespace ap_SurfaceBreak_cpp;
  constexpr const char* kName = "apInsKnt";
  if (tols == nullptr || ik == nullptr || pp == nullptr || *pp == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( surfpp )");
  }
  const int32_t d = DirOf(dir);
  const bool inU = d == 0;
  const NF_SURFACE* surface = *pp;
  NwCurvePtr knotCurve;
  if (KnotCurve(surface, d, knotCurve) != 0) {
    return erPushCode(kName, inU ? 2 : 9, "err in nwAlcNbs2()");
  }
  int32_t m = 0;
  if (nwSchMnt(tols, t, knotCurve.get(), &m) != 0) {
    return erPushCode(kName, inU ? 3 : 10, "err in nwSchMnt()");
  }
  const Lines l = LinesOf(surface, d);
  const double* K = nf_SurfaceLines_h::KnotsOf(surface, d);
  double value = t;
  bool upper = false;
  int32_t s = 0;
  if (m >= 1) {
    if (nwGetIs(tols, t, &s, knotCurve.get()) != 0) {
      return erPushCode(kName, inU ? 4 : 11, "err in nwGetIs()");
    }
    upper = std::fabs(K[s + 1] - t) < std::fabs(t - K[s]);
    value = upper ? K[s + 1] : K[s];
  }
  const int32_t c = m < l.ord ? l.ord - m - 1 : 0;
  if (c <= 0) {
    NF_SURFACE* raw = nullptr;
    if (nfCpyNbf(surface, &raw) != 0) return erPushCode(kName, inU ? 5 : 12, "err in nfCpyNbf()");
    NfSurfacePtr copy(raw);
    *ik = upper ? s + m : s;
    Replace(pp, copy);
    return 0;
  }
  NF_SURFACE* rawSurface = nullptr;
  const int rcAlc = inU ? nfAlcNbf(surface->uord, surface->vord, surface->ucpnt + c,
                                   surface->vcpnt, &rawSurface)
                        : nfAlcNbf(surface->uord, surface->vord, surface->ucpnt,
                                   surface->vcpnt + c, &rawSurface);
  NfSurfacePtr refined(rawSurface);
  if (rcAlc != 0) return erPushCode(kName, inU ? 6 : 13, "err in nfAlcNbf()");
  NW_CURVE* rawWork = nullptr;
  const int rcWork = nwAlcNbs2(l.ord, l.cnt + c, -1, knotCurve->ratflg, &rawWork);
  NwCurvePtr work(rawWork);
  if (rcWork != 0) return erPushCode(kName, inU ? 7 : 14, "err in nwAlcNbs2()");
  int32_t index = 0;
  for (int32_t line = 0; line < l.nlines; ++line) {
    nf_SurfaceLines_h::GetLine(surface, d, line, knotCurve->cpnt);
    if (nwInsNts2(tols, value, c, knotCurve.get(), work.get()) != 0) {
      return erPushCode(kName, 8, "err in nwInsKnt()");
    }
    if (nwGetIs(tols, value, &index, work.get()) != 0) {
      return erPushCode(kName, 21, "err in nwGetIs()");
    }
    nf_SurfaceLines_h::SetLine(refined.get(), d, line, work->cpnt);
  }
  const int32_t other = 1 - d;
  const Lines across = LinesOf(surface, other);
  CopyKnots(work->knot, static_cast<std::size_t>(l.ord + l.cnt + c),
            nf_SurfaceLines_h::KnotsOf(refined.get(), d));
  CopyKnots(nf_SurfaceLines_h::KnotsOf(surface, other),
            static_cast<std::size_t>(across.ord + across.cnt),
            nf_SurfaceLines_h::KnotsOf(refined.get(), other));
  *ik = index;
  Replace(pp, refined);
  return 0;
}

int apBrkNbf(int32_t dir, int32_t ik, const NF_SURFACE* surface, NF_SURFACE** out1,
             NF_SURFACE** out2) {
  using namespace ap_SurfaceBreak_cpp;
  constexpr const char* kName = "apBrkNbf";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( surfp )");
  if (out1 == nullptr || *out1 != nullptr) return erPushCode(kName, 2, "illegal inputs ( osurfpp1 )");
  if (out2 == nullptr || *out2 != nullptr) return erPushCode(kName, 3, "illegal inputs ( osurfpp2 )");
  const int32_t d = DirOf(dir);
  const bool inU = d == 0;
  const Lines l = LinesOf(surface, d);
  // Beyond order + count - 2 the first piece would read past the net.
  if (ik < l.ord || ik > l.ord + l.cnt - 2) {
    return erPushCode(kName, inU ? 4 : 7, "illegal inputs ( ik )");
  }
  const int32_t shared = ik - l.ord + 1;  // the point both pieces hold
  const int32_t n1 = shared + 1;
  const int32_t n2 = l.cnt - shared;
  NF_SURFACE* raw = nullptr;
  int rc = inU ? nfAlcNbf(surface->uord, surface->vord, n1, surface->vcpnt, &raw)
               : nfAlcNbf(surface->uord, surface->vord, surface->ucpnt, n1, &raw);
  NfSurfacePtr first(raw);
  if (rc != 0) return erPushCode(kName, inU ? 5 : 8, "err in nfAlcNbf()");
  raw = nullptr;
  rc = inU ? nfAlcNbf(surface->uord, surface->vord, n2, surface->vcpnt, &raw)
           : nfAlcNbf(surface->uord, surface->vord, surface->ucpnt, n2, &raw);
  NfSurfacePtr second(raw);
  if (rc != 0) return erPushCode(kName, inU ? 6 : 9, "err in nfAlcNbf()");

  const double* K = nf_SurfaceLines_h::KnotsOf(surface, d);
  double* K1 = nf_SurfaceLines_h::KnotsOf(first.get(), d);
  double* K2 = nf_SurfaceLines_h::KnotsOf(second.get(), d);
  nhReportBulkChange(&first->tracker);
  nhReportBulkChange(&second->tracker);
  CopyKnots(K, static_cast<std::size_t>(ik + 1), K1);
  K1[ik + 1] = K[ik];
  for (int32_t i = 1; i < n2 + l.ord; ++i) K2[i] = K[i + shared];
  K2[0] = K2[1];
  const int32_t other = 1 - d;
  const Lines across = LinesOf(surface, other);
  const auto nOther = static_cast<std::size_t>(across.ord + across.cnt);
  CopyKnots(nf_SurfaceLines_h::KnotsOf(surface, other), nOther,
            nf_SurfaceLines_h::KnotsOf(first.get(), other));
  CopyKnots(nf_SurfaceLines_h::KnotsOf(surface, other), nOther,
            nf_SurfaceLines_h::KnotsOf(second.get(), other));
  const Lines l1 = LinesOf(first.get(), d);
  const Lines l2 = LinesOf(second.get(), d);
  for (int32_t line = 0; line < l.nlines; ++line) {
    for (int32_t i = 0; i < l.cnt; ++i) {
      const double* p = surface->cpnt + PointIndex(l, line, i) * 4;
      if (i <= shared) std::memcpy(first->cpnt + PointIndex(l1, line, i) * 4, p, 4 * sizeof(double));
      if (i >= shared) {
        std::memcpy(second->cpnt + PointIndex(l2, line, i - shared) * 4, p, 4 * sizeof(double));
      }
    }
  }
  *out1 = first.release();
  *out2 = second.release();
  return 0;
}

int apUBreak(const double tols[2], double u, const NF_SURFACE* surface, NF_SURFACE** out1,
             NF_SURFACE** out2) {
  return ap_SurfaceBreak_cpp::Break("apUBreak", 0, tols, u, surface, out1, out2);
}

int apVBreak(const double tols[2], double v, const NF_SURFACE* surface, NF_SURFACE** out1,
             NF_SURFACE** out2) {
  return ap_SurfaceBreak_cpp::Break("apVBreak", 1, tols, v, surface, out1, out2);
}
