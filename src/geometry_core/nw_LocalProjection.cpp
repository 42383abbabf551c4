#include "geometry_core/nw_LocalProjection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoBasis.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nf_TolerancePair.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_BasisTable.h"
#include "geometry_core/nw_ChordLength.h"
#include "geometry_core/nw_CachedData.h"
#include "geometry_core/nw_CurveBreak.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_Length.h"
#include "geometry_core/nw_PointProjection.h"

namespace nw_LocalProjection_cpp {

/// Orthogonality cosine (dimensionless) below which the direction to P counts
/// as perpendicular to the tangent: the foot is reached.
constexpr double kSmallCos = 1e-4;


double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

void Copy3(const double* from, double* to) {
  if (to != nullptr) std::copy(from, from + 3, to);
}

bool Perpendicular(int32_t onCurve, double cosine) {
  return onCurve != 0 || std::fabs(cosine) < kSmallCos;
}

/// What every step of one local search reads.
struct Search {
  double tol[2];
  double dtol;
  const NW_CURVE* curve;
  const double* P;
  int32_t k;      // order
  int32_t n;      // control points
  int32_t m;      // sub-intervals per span
  double start;   // range
  double end;
  const double* K;

  double Step(int32_t s) const { return (K[s + 1] - K[s]) / m; }
  bool WithDistance() const { return dtol > tol[0]; }
};

Search MakeSearch(const double tol[2], double dtol, const NW_CURVE* curve, const double P[3]) {
  Search q{};
  q.tol[0] = tol[0];
  q.tol[1] = tol[1];
  q.dtol = dtol;
  q.curve = curve;
  q.P = P;
  q.k = curve->mord;
  q.n = curve->ncpnt;
  q.m = q.k <= 10 ? 2 * q.k : 3 * q.k;
  q.K = curve->knot;
  q.start = q.K[q.k - 1];
  q.end = q.K[q.n];
  return q;
}

/// A found foot.
struct Foot {
  double point[3] = {0.0, 0.0, 0.0};
  double t = 0.0;
  double dist = 0.0;
  int32_t endflg = 0;
};

/// The foot in [lo, hi]: with the distance tolerance when one is in force.
int SectionFoot(const Search& q, double lo, double hi, Foot* f) {
  if (q.WithDistance()) {
    int32_t nearFlag = 0;
    return nwPrpSrch2(q.tol, q.dtol, q.curve, q.P, lo, hi, f->point, &f->t, &f->dist, &nearFlag);
  }
  return nwPrpSrch(q.tol, q.curve, q.P, lo, hi, f->point, &f->t, &f->dist);
}

/// The curve point at the start (end 1) or the end (end 2).
int st_nwGetEnd(const double tol[2], const NW_CURVE* curve, int32_t end, double out[3]) {
  constexpr const char* kName = "st_nwGetEnd";
  if (curve == nullptr || out == nullptr || tol == nullptr) return erPushCode(kName, 1, "NULL Input");
  if (end != 1 && end != 2) return erPushCode(kName, 1, "illegal flag");
  const double t = end == 1 ? curve->knot[curve->mord - 1] : curve->knot[curve->ncpnt];
  if (const int rc = nwGtPtVc(tol, 0, t, curve, out, nullptr, nullptr); rc != 0) {
    return erPushCode(kName, rc, "nwGtPtVc");
  }
  return 0;
}

/// The curve end as the foot, unless the end's tangent vanishes (its first
/// two control points coincide): then the section [lo, hi] is searched.
int st_GetEndPointAsPerpPoint(const Search& q, int32_t end, double lo, double hi, Foot* f) {
  constexpr const char* kName = "st_GetEndPointAsPerpPoint";
  const std::size_t last = static_cast<std::size_t>(q.n) - 1;
  const std::size_t i0 = end == 1 ? 0 : last;
  const std::size_t i1 = end == 1 ? 1 : last - 1;
  double a[4], b[4];
  ac_CurvePoint_h::Point4(q.curve, i0, a);
  ac_CurvePoint_h::Point4(q.curve, i1, b);
  if (std::fabs(a[3]) < q.tol[1] || std::fabs(b[3]) < q.tol[1]) return erPushCode(kName, 21, "zero weight");
  const double ca[3] = {a[0] / a[3], a[1] / a[3], a[2] / a[3]};
  const double cb[3] = {b[0] / b[3], b[1] / b[3], b[2] / b[3]};
  if (Dist(ca, cb) < q.tol[1]) {
    if (SectionFoot(q, lo, hi, f) != 0) return erPushCode(kName, 3, "nwPrpSrch");
    f->endflg = 0;
    return 0;
  }
  if (st_nwGetEnd(q.tol, q.curve, end, f->point) != 0) return erPushCode(kName, 4, "st_nwGetEnd");
  f->t = end == 1 ? q.start : q.end;
  f->dist = Dist(q.P, f->point);
  f->endflg = end;
  return 0;
}

/// Snaps a foot that lies within ε of the curve end the search ran into onto
/// that end (with a distance tolerance only when the end is nearer to P).
int st_MovePointToTerminal(const Search& q, int32_t s, int dir, Foot* f) {
  constexpr const char* kName = "st_MovePointToTerminal";
  int32_t end = 0;
  if (s <= q.k - 1 && dir < 0) end = 1;
  if (s >= q.n - 1 && dir > 0) end = 2;
  if (end == 0) return 0;
  double e[3];
  if (st_nwGetEnd(q.tol, q.curve, end, e) != 0) {
    return erPushCode(kName, end == 1 ? 10 : 11, "st_nwGetEnd");
  }
  if (Dist(f->point, e) >= q.tol[0]) return 0;
  const double d = Dist(q.P, e);
  if (q.WithDistance() && !(d < f->dist)) return 0;
  Copy3(e, f->point);
  f->t = end == 1 ? q.start : q.end;
  f->dist = d;
  return 0;
}

/// Result of scanning one span.
struct Scan {
  int status = 0;       // 0 section or exact foot, 1 ran off the start, 2 off the end
  double lo = 0.0;      // the section
  double hi = 0.0;
  int32_t exact = 0;    // the foot itself was met, at exactT
  double exactT = 0.0;
  double point[3] = {0.0, 0.0, 0.0};  // curve point of the last evaluation (or of the exact foot)
  double tangent[3] = {0.0, 0.0, 0.0};  // unit tangent at the last sub-interval end evaluated
};

/// One span of the search in either variant: newVariant also turns on the
/// tangent-reversal test at cusps and sharp bends.
int ScanSpan(const Search& q, bool newVariant, const char* name, int32_t s, int32_t j, int dir,
             const double tprev[3], Scan* out) {
  const double lo = q.K[s];
  const double hi = q.K[s + 1];
  const double step = (hi - lo) / q.m;
  double t = lo + j * step;
  double prev[3];
  std::copy(tprev, tprev + 3, prev);
  std::copy(tprev, tprev + 3, out->tangent);
  out->exact = 0;
  out->exactT = 0.0;
  int deferred = 0;
  bool ended = false;
  for (int32_t pass = 0; pass <= q.m && !ended; ++pass) {
    double u = 0.0;
    if (dir > 0) {
      u = std::min(hi, t + step);
    } else {
      if (--j < 0) {
        out->status = 1;
        ended = true;
        break;
      }
      u = std::max(lo, t - step);
    }
    double point[3], tan[3] = {0.0, 0.0, 0.0};
    double c = 0.0;
    int32_t on = 0;
    const int rc = newVariant ? nwDotSin2(q.curve, q.P, u, point, tan, &c, &on)
                              : nwDotSin(q.curve, q.P, u, point, &c, &on);
    if (rc != 0) {
      // The span's last end may be where the next span takes over.
      const bool edge = dir > 0 ? j == q.m - 1 : j == 0;
      if (!edge) return erPushCode(name, 3, newVariant ? "nwDotSin2" : "nwDotSin");
      erClear();
      out->status = dir > 0 ? 2 : 1;
      ended = true;
      break;
    }
    std::copy(point, point + 3, out->point);
    if (newVariant) std::copy(tan, tan + 3, out->tangent);
    if (Perpendicular(on, c)) {
      if (dir > 0 && j >= q.m - 1) {
        out->status = 2;  // the knot belongs to the next span
      } else {
        out->status = 0;
        out->exact = 1;
        out->exactT = u;
      }
      ended = true;
      break;
    }
    if ((dir > 0 && c < 0.0) || (dir < 0 && c > 0.0)) {
      out->status = 0;
      ended = true;
      break;
    }
    if (dir > 0 && j >= q.m - 1) {
      out->status = 2;
      ended = true;
      break;
    }
    const bool turnsBack = prev[0] * tan[0] + prev[1] * tan[1] + prev[2] * tan[2] < 0.0;
    if (newVariant && turnsBack) {
      const double mid = 0.5 * (t + u);
      double pm[3], tm[3], cm = 0.0;
      int32_t onm = 0;
      if (const int rm = nwDotSin2(q.curve, q.P, mid, pm, tm, &cm, &onm); rm != 0) {
        erPush("st_IsExistPerpPointBetween2Point", rm, "nwDotSin2");
        erPush(name, 11, "st_FindPerpPointBetween2Point");
        deferred = 11;
      } else if (Perpendicular(onm, cm)) {
        std::copy(pm, pm + 3, out->point);
        out->status = 0;
        out->exact = 1;
        out->exactT = mid;
        ended = true;
        break;
      } else if (dir * cm < 0.0) {
        out->status = 0;
        ended = true;
        break;
      }
    }
    if (newVariant) std::copy(tan, tan + 3, prev);
    t = u;
    if (dir > 0) ++j;
  }
  if (!ended) return erPushCode(name, -1, "Could not found");
  switch (out->status) {
    case 0:
      out->lo = lo + j * step;
      out->hi = lo + (j + 1) * step;
      break;
    case 1:
      out->lo = lo;
      out->hi = lo + step;
      break;
    default:
      out->lo = hi - step;
      out->hi = hi;
      break;
  }
  return deferred;
}

/// The next span longer than z after s (forward), or before it (backward).
int32_t NextSpan(const Search& q, int32_t s, int dir) {
  if (dir > 0) {
    const double from = q.K[s + 1];
    ++s;
    while (q.K[s + 1] < from + q.tol[1] && s + 2 < q.n + q.k && s < q.n - 1) ++s;
    return s;
  }
  const double from = q.K[s];
  --s;
  while (q.K[s] > from - q.tol[1] && s > 0 && s > q.k - 1) --s;
  return s;
}

/// The span-by-span search of the current variant; *s ends as the last span.
int st_nwPrpAll(const Search& q, int32_t* s, int32_t j, int dir, const double tprev[3], Foot* f) {
  constexpr const char* kName = "st_nwPrpAll";
  double prev[3];
  std::copy(tprev, tprev + 3, prev);
  bool found = false;
  for (int32_t pass = 0; pass < q.n - q.k + 1 && !found; ++pass) {
    Scan scan;
    if (ScanSpan(q, true, "st_FindPerpSectionInSegment", *s, j, dir, prev, &scan) != 0) {
      return erPushCode(kName, 2, "st_FindPerpSectionInSegment");
    }
    if (scan.exact != 0) {
      Copy3(scan.point, f->point);
      f->t = scan.exactT;
      f->dist = Dist(q.P, f->point);
      found = true;
    } else if (scan.status == 0) {
      if (SectionFoot(q, scan.lo, std::min(q.end, scan.hi), f) != 0) return erPushCode(kName, 3, "nwPrpSrch");
      found = true;
    } else if (scan.status == 2 && dir > 0 && *s >= q.n - 1) {
      if (st_GetEndPointAsPerpPoint(q, 2, scan.lo, scan.hi, f) != 0) {
        return erPushCode(kName, 3, "st_GetEndPointAsPerpPoint");
      }
      found = true;
    } else if (scan.status == 1 && dir < 0 && *s < q.k) {
      if (st_GetEndPointAsPerpPoint(q, 1, scan.lo, scan.hi, f) != 0) {
        return erPushCode(kName, 3, "st_GetEndPointAsPerpPoint");
      }
      found = true;
    } else {
      *s = NextSpan(q, *s, dir);
      j = dir > 0 ? 0 : q.m;
      std::copy(scan.tangent, scan.tangent + 3, prev);
    }
  }
  if (!found) return erPushCode(kName, -1, "Could not found");
  if (f->endflg == 0 && st_MovePointToTerminal(q, *s, dir, f) != 0) {
    return erPushCode(kName, 10, "st_MovePointToTerminal");
  }
  return 0;
}

/// The end decision of the older variant at the first or last span.
int OldEnd(const Search& q, int32_t end, double lo, double hi, Foot* f) {
  constexpr const char* kName = "st_nwPrpAll_old";
  const std::size_t last = static_cast<std::size_t>(q.n) - 1;
  double a[4], b[4];
  ac_CurvePoint_h::Point4(q.curve, end == 1 ? 0 : last, a);
  ac_CurvePoint_h::Point4(q.curve, end == 1 ? 1 : last - 1, b);
  if (std::fabs(a[3]) < q.tol[1] || std::fabs(b[3]) < q.tol[1]) return erPushCode(kName, 21, "zero weight");
  const double ca[3] = {a[0] / a[3], a[1] / a[3], a[2] / a[3]};
  const double cb[3] = {b[0] / b[3], b[1] / b[3], b[2] / b[3]};
  if (Dist(ca, cb) < q.tol[1]) {
    if (nwPrpSrch(q.tol, q.curve, q.P, lo, hi, f->point, &f->t, &f->dist) != 0) {
      return erPushCode(kName, 3, "nwPrpSrch");
    }
    return 0;
  }
  if (st_nwGetEnd(q.tol, q.curve, end, f->point) != 0) {
    return erPushCode(kName, end == 2 ? 4 : 5, "st_nwGetEnd");
  }
  f->t = end == 1 ? q.start : q.end;
  f->dist = Dist(q.P, f->point);
  f->endflg = end;
  return 0;
}

/// The span-by-span search of the older variant.
int st_nwPrpAll_old(const Search& q, int32_t s, int32_t j, int dir, Foot* f) {
  constexpr const char* kName = "st_nwPrpAll_old";
  const double none[3] = {0.0, 0.0, 0.0};
  bool found = false;
  for (int32_t pass = 0; pass < q.n - q.k + 1 && !found; ++pass) {
    Scan scan;
    if (ScanSpan(q, false, "st_nwPrpSeg_old", s, j, dir, none, &scan) != 0) {
      return erPushCode(kName, 2, "st_nwPrpSeg_old");
    }
    if (scan.exact != 0) {
      Copy3(scan.point, f->point);
      f->t = scan.exactT;
      f->dist = Dist(q.P, f->point);
      found = true;
    } else if (scan.status == 0) {
      if (nwPrpSrch(q.tol, q.curve, q.P, scan.lo, std::min(q.end, scan.hi), f->point, &f->t,
                    &f->dist) != 0) {
        return erPushCode(kName, 3, "nwPrpSrch");
      }
      found = true;
    } else if ((scan.status == 2 && dir > 0 && s >= q.n - 1) || (scan.status == 1 && dir < 0 && s < q.k)) {
      if (const int rc = OldEnd(q, dir > 0 ? 2 : 1, scan.lo, scan.hi, f); rc != 0) return rc;
      found = true;
    } else {
      s = NextSpan(q, s, dir);
      j = dir > 0 ? 0 : q.m;
    }
  }
  if (!found) return erPushCode(kName, -1, "Could not found");
  if (f->endflg != 0) return 0;
  // The older search snaps onto the end it ran into without comparing distances.
  int32_t end = 0;
  if (s <= q.k - 1 && dir < 0) end = 1;
  if (s >= q.n - 1 && dir > 0) end = 2;
  if (end == 0) return 0;
  double e[3];
  if (const int rc = nwGtPtVc(q.tol, 0, end == 1 ? q.start : q.end, q.curve, e, nullptr, nullptr);
      rc != 0) {
    erPush("st_nwGetEnd", rc, "nwGtPtVc");
    return erPushCode(kName, end == 1 ? 10 : 11, "st_nwGetEnd");
  }
  if (Dist(f->point, e) < q.tol[0]) {
    Copy3(e, f->point);
    f->t = end == 1 ? q.start : q.end;
    f->dist = Dist(q.P, e);
    f->endflg = end;
  }
  return 0;
}

/// Holds the calling thread's seven tolerances and puts them back on every exit.
class ToleranceGuard {
 public:
  ToleranceGuard() : m_pzBlock(nhGetThreadPrivateBlock()) {
    if (m_pzBlock != nullptr) m_zSaved = *m_pzBlock;
  }
  ~ToleranceGuard() {
    if (m_pzBlock == nullptr) return;
    m_pzBlock->dCoincidentTol = m_zSaved.dCoincidentTol;
    m_pzBlock->dUnderflowTol = m_zSaved.dUnderflowTol;
    m_pzBlock->dFitTol = m_zSaved.dFitTol;
    m_pzBlock->dParamTol = m_zSaved.dParamTol;
    m_pzBlock->dKnotTol = m_zSaved.dKnotTol;
    m_pzBlock->dPoleTol = m_zSaved.dPoleTol;
    m_pzBlock->dSeamTol = m_zSaved.dSeamTol;
  }
  ToleranceGuard(const ToleranceGuard&) = delete;
  ToleranceGuard& operator=(const ToleranceGuard&) = delete;

 private:
  NhThreadPrivate* m_pzBlock;
  NhThreadPrivate m_zSaved{};
};

/// A straight two-point curve whose points coincide: *degenerate and its first
/// point. 0, or 3 after the entries were pushed.
int st_CheckDegenCvPrp(const double zero, const NW_CURVE* curve, bool* degenerate, double first[3]) {
  constexpr const char* kName = "st_CheckDegenCvPrp";
  *degenerate = false;
  int32_t mord = 0;
  int32_t ncpnt = 0;
  if (const int rc = nwGetInt(curve, &mord, &ncpnt, nullptr); rc != 0) {
    erPush(kName, rc, "nwGetInt");
    return 3;
  }
  if (mord != 2 || ncpnt != 2) return 0;
  double second[3];
  for (int32_t i = 0; i < 2; ++i) {
    if (const int rc = ac_GetNbcCptOrd(zero, curve, i, i == 0 ? first : second); rc != 0) {
      erPush(kName, rc, "ac_GetNbcCptOrd");
      return 3;
    }
  }
  *degenerate = !(Dist(first, second) > zero);
  return 0;
}

/// The foot on the side [lo, hi] of the iso curve; reported under "ap_cvprp1".
int st_CalcNearestPoint(const double tol[2], const double P[3], const NW_CURVE* iso, int32_t edgflg,
                        double t0, double umin, double umax, double vmin, double vmax, double lo,
                        double hi, double foot[3], double* u, double* v, double* dist) {
  constexpr const char* kName = "ap_cvprp1";
  NW_CURVE* raw = nullptr;
  if (nwTrmNbs(tol, lo, hi, iso, &raw) != 0) return erPushCode(kName, 1, "err in nwTrmNbs()");
  const NwCurvePtr side(raw);
  double length = 0.0;
  if (nwLenNbs2(tol, lo, hi, side.get(), &length) != 0) return erPushCode(kName, 2, "err in nwLenNbs2()");
  Foot f;
  if (length > tol[0]) {
    if (nwCvPrp1(side.get(), P, t0, f.point, &f.t, &f.dist, nullptr) != 0) {
      return erPushCode(kName, 3, "err in nwCvPrp1()");
    }
  } else {
    if (nwGtPtVc(tol, 0, lo, side.get(), f.point, nullptr, nullptr) != 0) {
      return erPushCode(kName, 4, "err in nwGtPtVc()");
    }
    f.t = lo;
    f.dist = Dist(P, f.point);
  }
  const double uu = edgflg == 1 ? umin : edgflg == 2 ? umax : f.t;
  const double vv = edgflg == 3 ? vmin : edgflg == 4 ? vmax : f.t;
  Copy3(f.point, foot);
  if (u != nullptr) *u = uu;
  if (v != nullptr) *v = vv;
  if (dist != nullptr) *dist = f.dist;
  return 0;
}

/// Both patch-side entries; nfNbsUvv or nfcNbsUvv builds the iso curve.
template <class IsoBuilder>
int PatchSide(const char* name, const char* isoText, IsoBuilder build, const double P[3],
              int32_t edgflg, double umin, double umax, double vmin, double vmax, double su,
              double sv, double foot[3], double* u, double* v, double* dist) {
  if (edgflg < 1 || edgflg > 4) return erPushCode(name, 1, "invalid edgflg");
  double tol[2];
  nfGetTol(tol, nullptr);
  const bool alongV = edgflg <= 2;
  const double value = edgflg == 1 ? umin : edgflg == 2 ? umax : edgflg == 3 ? vmin : vmax;
  NW_CURVE* raw = nullptr;
  if (build(tol, alongV ? 1 : 2, value, &raw) != 0) return erPushCode(name, 2, isoText);
  const NwCurvePtr iso(raw);
  if (st_CalcNearestPoint(tol, P, iso.get(), edgflg, alongV ? sv : su, umin, umax, vmin, vmax,
                          alongV ? vmin : umin, alongV ? vmax : umax, foot, u, v, dist) != 0) {
    return erPushCode(name, 3, "err in st_CalcNearestPoint()");
  }
  return 0;
}

/// The common start of the projections onto one curve (the caller holds the
/// tolerance guard): thread tolerances from tol, with the coincident one
/// raised to the least accepted and the fitting one to at least that, the
/// curve's polynomial form, and its degeneracy (first point in `first`).
/// 0; 2 nfSetTol refused the tolerances; 3 the degeneracy test failed.
int st_StartCvPrp(const char* acName, const double tol[2], double fitTol, NW_CURVE* curve,
                  bool* degenerate, double first[3]) {
  // The least coincident tolerance (model length) the thread tolerances accept.
  constexpr double kMinCoincident = 1e-6;
  const double work[2] = {std::max(tol[0], kMinCoincident), tol[1]};
  if (nfSetTol(work, std::max(work[0], fitTol)) != 0) return 2;
  if (const int rc = ac_PrepareNbcPolynomial(curve); rc != 0) {
    erPush(acName, rc, "ac_PrepareNbcPolynomial");
    erPrint();
    erClear();
  }
  return st_CheckDegenCvPrp(tol[1], curve, degenerate, first) != 0 ? 3 : 0;
}

/// Hands a found foot to the optional outputs of a curve projection.
void st_PutFoot(const Foot& f, double* param, double foot[3], double* dist) {
  if (param != nullptr) *param = f.t;
  Copy3(f.point, foot);
  if (dist != nullptr) *dist = f.dist;
}
}  // namespace nw_LocalProjection_cpp

int32_t nwGetUseNewPrp() {
  const int32_t* mode = nhRefCurvePrjMode();
  return mode != nullptr ? *mode : 1;
}

void nwSetUseNewPrp(int32_t flag) {
  if (int32_t* mode = nhRefCurvePrjMode(); mode != nullptr) *mode = flag;
}

int nwCvPrp1(const NW_CURVE* curve, const double pnt[3], double t0, double foot[3], double* param,
             double* dist, int32_t* endflg) {
  return nwCvPrp1WithTol(nullptr, -1.0, curve, pnt, t0, foot, param, dist, endflg);
}

int nwCvPrp1WithTol(const double tol[2], double dtol, const NW_CURVE* curve, const double pnt[3],
                    double t0, double foot[3], double* param, double* dist, int32_t* endflg) {
  using namespace nw_LocalProjection_cpp;
  constexpr const char* kName = "nwCvPrp1";
  if (curve == nullptr || pnt == nullptr) return erPushCode(kName, 1, "NULL_Input");
  double pair[2];
  if (tol != nullptr) {
    pair[0] = tol[0];
    pair[1] = tol[1];
  } else {
    nfGetTol(pair, nullptr);
  }
  const double P[3] = {pnt[0], pnt[1], pnt[2]};
  const Search q = MakeSearch(pair, dtol, curve, P);
  int32_t s = 0;
  if (nwGetIs(q.tol, t0, &s, curve) != 0) return erPushCode(kName, 2, "nwGetIs");
  const double step = q.Step(s);
  int32_t j = 0;
  if (!(std::fabs(step) < q.tol[1])) {
    j = std::clamp(static_cast<int32_t>((t0 - q.K[s]) / step), 0, q.m - 1);
  }
  const double h = q.K[s] + j * step;

  Foot f;
  if (nwGetUseNewPrp() != 0) {
    bool direct = true;  // a foot found here still gets the end snap
    double c0 = 0.0;
    int32_t on0 = 0;
    if (nwDotSin(curve, P, t0, f.point, &c0, &on0) != 0) return erPushCode(kName, 10, "nwDotSin");
    if (Perpendicular(on0, c0)) {
      f.t = t0;
      f.dist = Dist(P, f.point);
    } else {
      double qh[3], th[3];
      double ch = 0.0;
      int32_t onh = 0;
      if (nwDotSin2(curve, P, h, qh, th, &ch, &onh) != 0) return erPushCode(kName, 11, "nwDotSin2");
      if (Perpendicular(onh, ch)) {
        Copy3(qh, f.point);
        f.t = h;
        f.dist = Dist(P, qh);
      } else if (c0 < 0.0 && ch > 0.0) {
        if (SectionFoot(q, std::max(q.start, h), std::min(q.end, h + step), &f) != 0) {
          return erPushCode(kName, 3, "nwPrpSrch");
        }
      } else {
        direct = false;
        const int dir = c0 > 0.0 || ch > 0.0 ? 1 : -1;
        if (st_nwPrpAll(q, &s, j, dir, th, &f) != 0) return erPushCode(kName, 4, "st_nwPrpAll");
      }
    }
    if (direct) {
      const int dir = q.end - f.t > f.t - q.start ? -1 : 1;
      if (st_MovePointToTerminal(q, s, dir, &f) != 0) return erPushCode(kName, 3, "st_MovePointToTerminal");
    }
  } else {
    double ch = 0.0;
    int32_t onh = 0;
    if (nwDotSin(curve, P, h, f.point, &ch, &onh) != 0) return erPushCode(kName, 3, "nwDotSin");
    if (Perpendicular(onh, ch)) {
      f.t = h;
      f.dist = Dist(P, f.point);
    } else if (st_nwPrpAll_old(q, s, j, ch > 0.0 ? 1 : -1, &f) != 0) {
      return erPushCode(kName, 4, "st_nwPrpAll_old");
    }
  }

  // The thread's z decides the snap, not the pair given.
  const double z = nhGetUnderflowTol();
  int32_t flag = 0;
  if (std::fabs(f.t - q.start) < z) {
    f.t = q.start;
    flag = 1;
  }
  if (std::fabs(q.end - f.t) < z) {
    f.t = q.end;
    flag = 2;
  }
  Copy3(f.point, foot);
  if (param != nullptr) *param = f.t;
  if (dist != nullptr) *dist = f.dist;
  if (endflg != nullptr) *endflg = flag;
  return 0;
}

int nwCvPrp0(const NW_CURVE* curve, const double pnt[3], double foot[3], double* param,
             double* dist, int32_t* endflg) {
  return nwCvPrp0WithTol(nullptr, -1.0, curve, pnt, foot, param, dist, endflg);
}

int nwPrpSrch2(const double tol[2], double dtol, const NW_CURVE* curve, const double pnt[3],
               double lo, double hi, double foot[3], double* param, double* dist,
               int32_t* nearFlag) {
  int32_t found = 0;
  const int rc = st_NwPrpSrch(tol, dtol, 0, curve, pnt, lo, hi, foot, param, dist, &found);
  if (rc == 0 && nearFlag != nullptr) *nearFlag = found;
  return rc;
}

int gn_cvprp1_2(const double tol[2], double fitTol, double dtol, NW_CURVE* curve,
                const double pnt[3], double t0, double* param, double foot[3], double* dist) {
  using namespace nw_LocalProjection_cpp;
  constexpr const char* kName = "gn_cvprp1_2";
  const ToleranceGuard guard;
  if (curve == nullptr || pnt == nullptr || tol == nullptr) {
    return erPushCode(kName, 1, "No input NURBS curve ??\n");
  }
  bool degenerate = false;
  double first[3];
  switch (st_StartCvPrp(kName, tol, fitTol, curve, &degenerate, first)) {
    case 0: break;
    case 2: return erPushCode(kName, 2, "err in nfSetTol\n");
    default: return erPushCode(kName, 3, "err in ac_CheckNbcPolynomial\n");
  }
  Foot f;
  if (degenerate) {
    Copy3(first, f.point);
    f.t = t0;
    f.dist = Dist(pnt, first);
  } else {
    const int rc = dtol > tol[0]
                       ? nwCvPrp1WithTol(tol, dtol, curve, pnt, t0, f.point, &f.t, &f.dist, nullptr)
                       : nwCvPrp1(curve, pnt, t0, f.point, &f.t, &f.dist, nullptr);
    if (rc != 0) {
      erClear();
      if (nwCvPrp0(curve, pnt, f.point, &f.t, &f.dist, nullptr) != 0) {
        return erPushCode(kName, 4, "err in nwCvPrp1 and nwCvPrp0\n");
      }
    }
  }
  st_PutFoot(f, param, foot, dist);
  return 0;
}

int gn_cvprp1(const double tol[2], double fitTol, NW_CURVE* curve, const double pnt[3], double t0,
              double* param, double foot[3], double* dist) {
  return gn_cvprp1_2(tol, fitTol, -1.0, curve, pnt, t0, param, foot, dist);
}

int gn_cvprp0(const double tol[2], double prjTol, NW_CURVE* curve, const double pnt[3],
              double* param, double foot[3], double* dist) {
  using namespace nw_LocalProjection_cpp;
  constexpr const char* kName = "gn_cvprp0";
  const ToleranceGuard guard;
  if (curve == nullptr || pnt == nullptr || tol == nullptr) {
    return erPushCode(kName, 1, "/ax_cvprp1/  No input NURBS curve ??   \n");
  }
  bool degenerate = false;
  double first[3];
  switch (st_StartCvPrp(kName, tol, prjTol, curve, &degenerate, first)) {
    case 0: break;
    case 2: return erPushCode(kName, 2, "/ax_cvprp1/  err in nfSetTol() = %d   \n");
    default: return erPushCode(kName, 4, "/ax_cvprp1/  err in ac_CheckNbcPolynomial() = %d   \n");
  }
  Foot f;
  if (degenerate) {
    if (const int rc = ac_GetNbcKnot(curve, 1, &f.t); rc != 0) {
      erPush("st_CheckDegenCvPrp", rc, "ac_GetNbcKnot");
      return erPushCode(kName, 4, "/ax_cvprp1/  err in ac_CheckNbcPolynomial() = %d   \n");
    }
    Copy3(first, f.point);
    f.dist = Dist(pnt, first);
  } else if (nwCvPrp0(curve, pnt, f.point, &f.t, &f.dist, nullptr) != 0) {
    return erPushCode(kName, 5, "/ax_cvprp1/  err in nwCvPrp0() = %d   \n");
  }
  st_PutFoot(f, param, foot, dist);
  return 0;
}

int ap_cvprp1(const double pnt[3], NF_SURFACE* surface, int32_t edgflg, double umin, double umax,
              double vmin, double vmax, double su, double sv, double foot[3], double* u,
              double* v, double* dist) {
  using namespace nw_LocalProjection_cpp;
  const auto build = [surface](const double tol[2], int32_t dir, double value, NW_CURVE** out) {
    return nfNbsUvv(tol, dir, value, value, surface, out);
  };
  return PatchSide("ap_cvprp1", "err in nfNbsUvv()", build, pnt, edgflg, umin, umax, vmin, vmax,
                   su, sv, foot, u, v, dist);
}

int apc_cvprp1(const double pnt[3], const NF_SURFACE* surface, int32_t edgflg, double umin,
               double umax, double vmin, double vmax, double su, double sv, double foot[3],
               double* u, double* v, double* dist) {
  using namespace nw_LocalProjection_cpp;
  const auto build = [surface](const double tol[2], int32_t dir, double value, NW_CURVE** out) {
    return nfcNbsUvv(tol, dir, value, value, surface, out);
  };
  return PatchSide("apc_cvprp1", "err in nfcNbsUvv()", build, pnt, edgflg, umin, umax, vmin, vmax,
                   su, sv, foot, u, v, dist);
}

int apStEPST(const double tol[2], int32_t s, const NW_CURVE* curve, double* step) {
  using namespace nw_LocalProjection_cpp;
  constexpr const char* kName = "apStEPST";
  if (tol == nullptr || curve == nullptr || step == nullptr || s < curve->mord - 1 ||
      s > curve->ncpnt - 1) {
    return erPushCode(kName, 4, "illegal inputs ( span )");
  }
  // Empty ratio (parameter per length) when the span has no length to measure.
  constexpr double kNoLengthStep = 1000.0;
  const double a = curve->knot[s];
  const double b = curve->knot[s + 1];
  const double at[3] = {a, 0.5 * (a + b), b};
  double p[3][3];
  for (int k = 0; k < 3; ++k) {
    if (nwGtPtVc(tol, 0, at[k], curve, p[k], nullptr, nullptr) != 0) {
      return erPushCode(kName, k + 1, "err in nwGtPtVc()                ");
    }
  }
  const double length = 1.1 * (Dist(p[0], p[1]) + Dist(p[1], p[2]));
  const double e = length > tol[1] ? (b - a) * tol[0] / length : kNoLengthStep;
  *step = std::max(e, tol[1]);
  return 0;
}

int apCalCos(const double tol[2], const double pnt[3], int32_t span, double t, NW_CURVE* curve,
             double point[3], double* cosine) {
  using namespace nw_LocalProjection_cpp;
  constexpr const char* kName = "apCalCos";
  if (cosine != nullptr) *cosine = 1.0;
  if (tol == nullptr || pnt == nullptr || curve == nullptr || point == nullptr || cosine == nullptr) {
    return erPushCode(kName, 1, "err in nwSetBf()                 ");
  }
  if (nwSetBf(tol, t, span, curve) != 0) return erPushCode(kName, 1, "err in nwSetBf()                 ");
  if (nwCalVc(tol, span, 1, curve) != 0) return erPushCode(kName, 2, "err in nwCalVc()                 ");
  const NW_DEBOOR* dbr = curve->deBoorCox;
  if (dbr == nullptr) return erPushCode(kName, 3, "no de Boor work area             ");
  const double* q = dbr->pt;
  const double* d = dbr->pt + 3;
  Copy3(q, point);
  const double r[3] = {pnt[0] - q[0], pnt[1] - q[1], pnt[2] - q[2]};
  const double dist = std::hypot(r[0], r[1], r[2]);
  if (dist < tol[0]) {
    *cosine = 0.0;
    return 0;
  }
  const double speed = std::hypot(d[0], d[1], d[2]);
  if (speed < tol[1]) return erPushCode(kName, 6, "tangent vector was zero vector   ");
  double c = (d[0] * r[0] + d[1] * r[1] + d[2] * r[2]) / (speed * dist);
  if (std::fabs(c) < tol[1] || std::fabs(c) * dist < tol[0]) c = 0.0;
  *cosine = c;
  return 0;
}
