#include "geometry_core/uv_PoleSeam.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_WholeCurve.h"
#include "geometry_core/uv_CheckSeam.h"
#include "geometry_core/uv_InitialPoint.h"

namespace uv_PoleSeam_cpp {

// Chord steps per knot span when a boundary curve's length is walked.
constexpr int32_t kDistSteps = 40;

double FirstKnot(const NF_SURFACE* s, int dir) { return dir == 0 ? s->uknot[0] : s->vknot[0]; }
double LastKnot(const NF_SURFACE* s, int dir) {
  return dir == 0 ? s->uknot[s->uord + s->ucpnt - 1] : s->vknot[s->vord + s->vcpnt - 1];
}

/// Control point (i, j) divided by its weight; false for a weight below zero.
bool Cartesian(const NF_SURFACE* s, int32_t i, int32_t j, double zero, double out[3]) {
  const double* h = s->cpnt + (static_cast<std::size_t>(j) * s->ucpnt + i) * 4;
  if (!(std::fabs(h[3]) >= zero)) return false;
  for (int k = 0; k < 3; ++k) out[k] = h[k] / h[3];
  return true;
}

/// Whether boundary b (0 the first column in u, 1 the last, 2 the first row in
/// v, 3 the last) collapses to a point; -1 for a weight below zero.
int Degenerate(const NF_SURFACE* s, int b, double pnttol, double zero) {
  const bool column = b < 2;
  const int32_t count = column ? s->vcpnt : s->ucpnt;
  double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  std::numeric_limits<double>::max()};
  double hi[3] = {-lo[0], -lo[1], -lo[2]};
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = column ? (b == 0 ? 0 : s->ucpnt - 1) : k;
    const int32_t j = column ? k : (b == 2 ? 0 : s->vcpnt - 1);
    double p[3];
    if (!Cartesian(s, i, j, zero, p)) return -1;
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], p[c]);
      hi[c] = std::max(hi[c], p[c]);
    }
  }
  return std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]) < 2.0 * pnttol ? 1 : 0;
}

int Condition(bool first, bool last) { return (first ? 1 : 0) + (last ? 2 : 0); }

/// Depths of the pole areas of one direction, measured along the two boundary
/// curves edges[0], edges[1] that run in it. base is the first status of the
/// direction (12 for u, 21 for v).
int PoleDepths(NF_SURFACE* surface, int32_t cond, const int32_t edges[2], double poleTol, int32_t base,
               double* depthStart, double* depthEnd) {
  constexpr const char* kName = "uvArctic";
  *depthStart = 0.0;
  *depthEnd = 0.0;
  NwCurvePtr curves[2];
  for (int k = 0; k < 2; ++k) {
    NW_CURVE* raw = nullptr;
    if (nfcEdgeCv(surface, edges[k], &raw, nullptr) != 0 || raw == nullptr) {
      return erPushCode(kName, base + k, "err in err in nfEdgeCv().");
    }
    curves[k].reset(raw);
  }
  if (cond == 1 || cond == 3) {
    for (int k = 0; k < 2; ++k) {
      double d = 0.0;
      if (ap_dist2t(curves[k].get(), poleTol, &d) != 0) return erPushCode(kName, base + 2 + k, "err in ap_dist2t().");
      *depthStart = std::max(*depthStart, d);
    }
  }
  if (cond == 2 || cond == 3) {
    for (int k = 0; k < 2; ++k) {
      NW_CURVE* raw = nullptr;
      if (nwRevNbs(curves[k].get(), &raw) != 0) return erPushCode(kName, base + 4 + k, "err in nwRevNbs().");
      NwCurvePtr reversed(raw);
      double d = 0.0;
      if (ap_dist2t(reversed.get(), poleTol, &d) != 0) return erPushCode(kName, base + 6 + k, "err in ap_dist2t().");
      *depthEnd = std::max(*depthEnd, d);
    }
  }
  return 0;
}

/// A nfSfPrp1 result that may be used: converged, or stopped on its limit.
bool Usable(int status) { return status == 0 || status == -1; }

struct Projection {
  int status = 1;
  double u = 0.0, v = 0.0, dist = 0.0;
};

/// nfSfPrp1 from (u0, v0); a failure's entries are left to the caller.
Projection Project(NF_SURFACE* surface, const double p[3], double u0, double v0) {
  Projection r;
  r.status = nfSfPrp1(surface, p, u0, v0, nullptr, &r.u, &r.v, &r.dist, nullptr);
  return r;
}

// ---- uvAdjSem -------------------------------------------------------------

/// Which side of one seam the points beyond its margins take.
struct SeamDirection {
  int dir;            // 0 u, 1 v
  int32_t low, high;  // the point flags of the two sides: 1, 2 or 3, 4
  int32_t base;       // summary base: 10 for u, 20 for v
  int32_t recheckStatus, bySeamStatus, otherStatus, thirdStatus;
};

double Param(const UvPassPoint& p, int dir) { return dir == 0 ? p.u : p.v; }
void SetParam(UvPassPoint& p, int dir, double value) { (dir == 0 ? p.u : p.v) = value; }

/// Votes of the pairs with one point beyond a margin. side: 0 none, else the
/// flag of the side; crossing when two votes differ.
int Vote(const UvPassPointTable* t, const SeamDirection& d, double first, double last, int32_t* beyond,
         int32_t* side, bool* crossing, bool* insidePair) {
  constexpr const char* kName = "uvAdjSem";
  const UvPassPoint* p = t->points;
  *side = 0;
  *crossing = false;
  *insidePair = false;
  for (int32_t m = 0; m + 1 < t->count; ++m) {
    const bool a = p[m].seamFlag != 0, b = p[m + 1].seamFlag != 0;
    if (!a && !b) *insidePair = true;
    if (a == b) continue;
    const UvPassPoint& out = a ? p[m] : p[m + 1];
    const UvPassPoint& in = a ? p[m + 1] : p[m];
    if (in.poleFlag != 0) {
      --*beyond;
      continue;
    }
    if (out.seamFlag != d.low && out.seamFlag != d.high) return erPushCode(kName, d.otherStatus, "internal error.");
    const double uo = Param(out, d.dir), ui = Param(in, d.dir);
    const double across = std::fabs(uo - ui);
    bool towardHigh;
    if (a) {
      towardHigh = out.seamFlag == d.low ? std::fabs(last - ui) <= across : across <= std::fabs(first - ui);
    } else {
      towardHigh = out.seamFlag == d.low ? std::fabs(ui - last) <= across : across <= std::fabs(ui - first);
    }
    const int32_t vote = towardHigh ? d.high : d.low;
    if (*side == 0) {
      *side = vote;
    } else if (vote != *side) {
      if (*crossing) return erPushCode(kName, d.thirdStatus, d.dir == 0 ? "unknown side of u-seam." : "unknown side of v-seam.");
      *crossing = true;
      *side = vote;
    }
  }
  return 0;
}

/// Steps 3 and 5 for one direction. *summary and *moved are set.
int AdjustDirection(UvPassPointTable* t, const SeamDirection& d, int32_t* summary, int32_t* poleRecheck) {
  constexpr const char* kName = "uvAdjSem";
  UvPassPoint* p = t->points;
  const int32_t n = t->count;
  const double first = FirstKnot(t->surface, d.dir), last = LastKnot(t->surface, d.dir);
  const auto isBeyond = [&](const UvPassPoint& q) { return q.seamFlag == d.low || q.seamFlag == d.high; };
  const auto allBeyond = [&] { return std::all_of(p, p + n, isBeyond); };
  const bool hasLow = std::any_of(p, p + n, [&](const UvPassPoint& q) { return q.seamFlag == d.low; });
  const bool hasHigh = std::any_of(p, p + n, [&](const UvPassPoint& q) { return q.seamFlag == d.high; });
  if (allBeyond() && nhGetSeamTol() > nhGetFitTol() && hasLow != hasHigh) {
    // Margins of the seam tolerance may swallow a short curve; retry at the fitting tolerance.
    int32_t seam[2];
    double range[2][2];
    if (uvCkSeam(t->surface, nhGetFitTol(), &seam[0], &seam[1], range[0], range[1]) != 0) {
      return erPushCode(kName, d.recheckStatus, "uvCkSeam()");
    }
    constexpr double kHuge = std::numeric_limits<double>::max();
    const double open[2] = {-kHuge, kHuge};
    for (int32_t i = 0; i < n; ++i) {
      int32_t flag = 0;
      const int rc = d.dir == 0 ? uvBySeam(p[i].u, p[i].v, 1, 0, range[0], open, &flag)
                                : uvBySeam(p[i].u, p[i].v, 0, 1, open, range[1], &flag);
      if (rc != 0) return erPushCode(kName, d.bySeamStatus, "uvBySeam()");
      p[i].seamFlag = flag == d.low || flag == d.high ? flag : 0;
    }
  }
  int32_t side = 0;
  if (n < 2 || allBeyond()) {
    *summary = d.base + 3;
    return 0;
  }
  int32_t beyond = static_cast<int32_t>(std::count_if(p, p + n, isBeyond));
  bool crossing = false, insidePair = false;
  if (const int rc = Vote(t, d, first, last, &beyond, &side, &crossing, &insidePair); rc != 0) return rc;
  if (crossing) {
    *summary = d.base + 4;
    return 0;
  }
  if (side == 0) {
    *summary = insidePair ? 0 : d.base + 3;
    if (!insidePair) side = d.low;
  } else {
    *summary = d.base + (side == d.low ? 1 : 2);
  }
  if (beyond <= 0 || *summary == d.base + 3 || *summary == 0) return 0;
  if (side != d.low && side != d.high) return erPushCode(kName, d.dir == 0 ? 12 : 13, "internal error.");
  const int32_t pole = d.dir == 0 ? t->uPoleCond : t->vPoleCond;
  const int32_t from = side == d.low ? d.high : d.low;
  for (int32_t i = 0; i < n; ++i) {
    if (p[i].seamFlag != from) continue;
    p[i].seamFlag = side;
    SetParam(p[i], d.dir, side == d.low ? first : last);
    if (pole != 0 && poleRecheck != nullptr) *poleRecheck = 1;
  }
  return 0;
}

/// Step 6: an end point on the far copy of the seam is moved next to its neighbour.
void MoveEnds(UvPassPointTable* t, int dir) {
  UvPassPoint* p = t->points;
  const int32_t n = t->count;
  const double first = FirstKnot(t->surface, dir), last = LastKnot(t->surface, dir);
  const double lo = dir == 0 ? t->uSeamMin : t->vSeamMin;
  const double hi = dir == 0 ? t->uSeamMax : t->vSeamMax;
  const auto moveEnd = [&](UvPassPoint& end, const UvPassPoint& next) {
    const double e = Param(end, dir), q = Param(next, dir);
    const bool nearFirst = std::fabs(q - first) < std::fabs(q - last);
    if (e > hi && nearFirst) SetParam(end, dir, first);
    else if (e < lo && !nearFirst) SetParam(end, dir, last);
  };
  moveEnd(p[0], p[1]);
  moveEnd(p[n - 1], p[n - 2]);
}

}  // namespace uv_PoleSeam_cpp

int ap_dist2t(const NW_CURVE* curve, double dist, double* offset) {
  constexpr const char* kName = "ap_dist2t";
  if (curve == nullptr || offset == nullptr) return erPushCode(kName, 1, "err in nwCvVect().");
  const double zero = nhGetUnderflowTol();
  const int32_t k = curve->mord;
  const double start = curve->knot[k - 1];
  double prev[3];
  if (nwCvVect(curve, start, 0, prev, nullptr) != 0) return erPushCode(kName, 1, "err in nwCvVect().");
  double sum = 0.0;
  for (int32_t s = k - 1; s < curve->ncpnt; ++s) {
    const double a = curve->knot[s], b = curve->knot[s + 1];
    if (b - a < zero) continue;
    for (int32_t i = 1; i <= uv_PoleSeam_cpp::kDistSteps; ++i) {
      const double t = a + (b - a) * i / uv_PoleSeam_cpp::kDistSteps;
      double p[3];
      if (nwCvVect(curve, t, 0, p, nullptr) != 0) return erPushCode(kName, 2, "err in nwCvVect().");
      sum += gm_CalcPointDistance(prev, p);
      std::copy(p, p + 3, prev);
      if (sum > dist) {
        *offset = (t - start) * dist / sum;
        return 0;
      }
    }
  }
  return erPushCode(kName, 3, "too small curve.");
}

int uvArctic(NF_SURFACE* surface, double poleTol, int32_t* uPole, int32_t* vPole, double uRange[2],
             double vRange[2]) {
  using namespace uv_PoleSeam_cpp;
  constexpr const char* kName = "uvArctic";
  if (surface == nullptr || uPole == nullptr || vPole == nullptr || uRange == nullptr || vRange == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL ).");
  }
  const double pnttol = nhGetCoincidentTol();
  const double zero = nhGetUnderflowTol();
  if (!(poleTol >= pnttol)) return erPushCode(kName, 2, "too small arc tolerance.");
  int degenerate[4];
  for (int b = 0; b < 4; ++b) {
    degenerate[b] = Degenerate(surface, b, pnttol, zero);
    if (degenerate[b] < 0) return erPushCode(kName, 3 + b, "too small weight.");
  }
  *uPole = Condition(degenerate[0] == 1, degenerate[1] == 1);
  *vPole = Condition(degenerate[2] == 1, degenerate[3] == 1);
  if (*uPole != 0 && *vPole != 0) return erPushCode(kName, 11, "degeneration in u and v ??");
  double uc = 0.0, uh = 0.0, vc = 0.0, vh = 0.0;
  if (*uPole != 0) {
    const int32_t edges[2] = {3, 4};  // the curves at the first and last v, running in u
    if (const int rc = PoleDepths(surface, *uPole, edges, poleTol, 12, &uc, &uh); rc != 0) return rc;
  }
  uRange[0] = FirstKnot(surface, 0) + uc;
  uRange[1] = LastKnot(surface, 0) - uh;
  if (!(uRange[0] < uRange[1])) return erPushCode(kName, 20, "too small surface along u.");
  if (*vPole != 0) {
    const int32_t edges[2] = {1, 2};
    if (const int rc = PoleDepths(surface, *vPole, edges, poleTol, 21, &vc, &vh); rc != 0) return rc;
  }
  vRange[0] = FirstKnot(surface, 1) + vc;
  vRange[1] = LastKnot(surface, 1) - vh;
  if (!(vRange[0] < vRange[1])) return erPushCode(kName, 29, "too small surface along v.");
  return 0;
}

int uvByPole(double u, double v, int32_t uPole, int32_t vPole, const double uRange[2],
             const double vRange[2], int32_t* flag) {
  constexpr const char* kName = "uvByPole";
  if (uPole < 0 || uPole > 3) return erPushCode(kName, 1, "u pole not 0,1,2,3.");
  if (vPole < 0 || vPole > 3) return erPushCode(kName, 2, "v pole not 0,1,2,3.");
  if (uPole != 0 && vPole != 0) return erPushCode(kName, 3, "degenerated in both u & v.");
  if (uPole == 0 && !(u >= uRange[0] && u <= uRange[1])) return erPushCode(kName, 4, "given u is out of range.");
  if (vPole == 0 && !(v >= vRange[0] && v <= vRange[1])) return erPushCode(kName, 5, "given v is out of range.");
  int32_t f = 0;
  if ((uPole == 1 || uPole == 3) && u <= uRange[0]) f = 1;
  if ((uPole == 2 || uPole == 3) && u >= uRange[1]) f = 2;
  if ((vPole == 1 || vPole == 3) && v <= vRange[0]) f = 3;
  if ((vPole == 2 || vPole == 3) && v >= vRange[1]) f = 4;
  *flag = f;
  return 0;
}

int uvBySeam(double u, double v, int32_t uSeam, int32_t vSeam, const double uRange[2],
             const double vRange[2], int32_t* flag) {
  constexpr const char* kName = "uvBySeam";
  if (uSeam < 0 || uSeam > 1) return erPushCode(kName, 1, "u seam condition not 0,1.");
  if (vSeam < 0 || vSeam > 1) return erPushCode(kName, 2, "v seam condition not 0,1.");
  if (uSeam == 0 && !(u >= uRange[0] && u <= uRange[1])) return erPushCode(kName, 4, "given u out of range.");
  if (vSeam == 0 && !(v >= vRange[0] && v <= vRange[1])) return erPushCode(kName, 5, "given v out of range.");
  int32_t f = 0;
  if (uSeam == 1) f = u < uRange[0] ? 1 : u > uRange[1] ? 2 : 0;
  if (vSeam == 1 && v < vRange[0]) f = 3;
  if (vSeam == 1 && v > vRange[1]) f = 4;
  *flag = f;
  return 0;
}

int uvAdjSem(UvPassPointTable* table, int32_t* summary, int32_t* poleRecheck) {
  using namespace uv_PoleSeam_cpp;
  constexpr const char* kName = "uvAdjSem";
  if (table == nullptr || summary == nullptr) return erPushCode(kName, 1, "No input passing pnts tab.?");
  *summary = 0;
  if (poleRecheck != nullptr) *poleRecheck = 0;
  if (table->uSeam == 0 && table->vSeam == 0) return 0;
  UvPassPoint* p = table->points;
  const int32_t n = table->count;
  bool seen[5] = {false, false, false, false, false};
  for (int32_t i = 0; i < n; ++i) {
    if (p[i].seamFlag < 0 || p[i].seamFlag > 4) return erPushCode(kName, 2, "seam posiiton not 0,1,2,3,4.");
    seen[p[i].seamFlag] = true;
  }
  const bool inU = seen[1] || seen[2], inV = seen[3] || seen[4];
  if (!inU && !inV) return 0;
  if (inU && inV) {
    if ((seen[1] && seen[2]) || (seen[3] && seen[4]) || p[0].seamFlag == 0 || p[n - 1].seamFlag == 0) {
      return erPushCode(kName, 3, "seam in both direction.");
    }
    return 0;
  }
  if (inU) {
    const SeamDirection d{0, 1, 2, 10, 4, 5, 6, 7};
    if (const int rc = AdjustDirection(table, d, summary, poleRecheck); rc != 0) return rc;
  } else {
    const SeamDirection d{1, 3, 4, 20, 8, 9, 10, 11};
    if (const int rc = AdjustDirection(table, d, summary, poleRecheck); rc != 0) return rc;
  }
  if (*summary == 14 || *summary == 24) return 0;
  if (n > 4) {
    if (table->uSeam != 0) MoveEnds(table, 0);
    if (table->vSeam != 0) MoveEnds(table, 1);
  }
  return 0;
}

int uvTuvTry(double t, const NW_CURVE* curve, NF_SURFACE* surface, double u, double v, int32_t seamFlag,
             double* outU, double* outV) {
  using namespace uv_PoleSeam_cpp;
  constexpr const char* kName = "uvTuvTry";
  if (curve == nullptr) return erPushCode(kName, 1, "No input curve on surface ?");
  if (surface == nullptr || outU == nullptr || outV == nullptr) return erPushCode(kName, 2, "No input surface ??");
  if (seamFlag < 1 || seamFlag > 4) return erPushCode(kName, 3, "seam flag not 1,2,3,4.");
  double u2 = u, v2 = v;
  if (seamFlag == 1) u2 = LastKnot(surface, 0);
  if (seamFlag == 2) u2 = FirstKnot(surface, 0);
  if (seamFlag == 3) v2 = LastKnot(surface, 1);
  if (seamFlag == 4) v2 = FirstKnot(surface, 1);
  double p[3];
  if (nwCvVect(curve, t, 0, p, nullptr) != 0) return erPushCode(kName, 4, "err in nfCvVect().");
  int32_t depth = 0;
  erGetNumEntry(&depth);
  const Projection a = Project(surface, p, u, v);
  const Projection b = Project(surface, p, u2, v2);
  const bool okA = Usable(a.status), okB = Usable(b.status);
  // A failed try is no failure as long as the other one serves.
  if (okA || okB) erPopTo(depth);
  const double fit = nhGetFitTol();
  bool takeA;
  if (okA && okB) {
    takeA = !(b.dist < a.dist);
  } else if (okA) {
    if (!(a.dist <= fit)) return erPushCode(kName, 6, "err in nfSfPrp1().");
    takeA = true;
  } else if (okB) {
    if (!(b.dist <= fit)) return erPushCode(kName, 5, "err in nfSfPrp1().");
    takeA = false;
  } else {
    return erPushCode(kName, 5, "err in nfSfPrp1().");
  }
  *outU = takeA ? u : u2;
  *outV = takeA ? v : v2;
  return 0;
}

int uvLLCros(const UvLine* line1, const UvLine* line2, double point1[3], double point2[3],
             double* fraction1, double* fraction2, double* dist) {
  constexpr const char* kName = "uvLLCros";
  for (double* x : {point1, point2}) {
    if (x != nullptr) x[0] = x[1] = x[2] = 0.0;
  }
  for (double* x : {fraction1, fraction2, dist}) {
    if (x != nullptr) *x = 0.0;
  }
  if (line1 == nullptr || line2 == nullptr) return erPushCode(kName, 4, "NULL pointer");
  const double zero = nhGetUnderflowTol();
  double seg1[3], seg2[3], p1[3], p2[3];
  for (int k = 0; k < 3; ++k) {
    seg1[k] = line1->direction[k] * (line1->end - line1->start);
    seg2[k] = line2->direction[k] * (line2->end - line2->start);
    p1[k] = line1->base[k] + line1->start * line1->direction[k];
    p2[k] = line2->base[k] + line2->start * line2->direction[k];
  }
  const double len1 = std::hypot(seg1[0], seg1[1], seg1[2]);
  const double len2 = std::hypot(seg2[0], seg2[1], seg2[2]);
  if (!(len1 >= zero)) return erPushCode(kName, 1, "line1 degenerated.");
  if (!(len2 >= zero)) return erPushCode(kName, 2, "line2 degenerated.");
  const double e1[3] = {seg1[0] / len1, seg1[1] / len1, seg1[2] / len1};
  const double e2[3] = {seg2[0] / len2, seg2[1] / len2, seg2[2] / len2};
  const auto cross = [](const double a[3], const double b[3], double c[3]) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
  };
  const auto dot = [](const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  double nrm[3];
  cross(e1, e2, nrm);
  const double nlen = std::hypot(nrm[0], nrm[1], nrm[2]);
  if (!(nlen >= zero)) return -1;
  const double nhat[3] = {nrm[0] / nlen, nrm[1] / nlen, nrm[2] / nlen};
  double ne2[3];
  cross(nhat, e2, ne2);
  const double denom = dot(e1, ne2);
  if (!(std::fabs(denom) >= zero)) return erPushCode(kName, 3, "0 div.");
  const double d21[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const double r = dot(d21, ne2) / denom;
  const double x1[3] = {p1[0] + r * e1[0], p1[1] + r * e1[1], p1[2] + r * e1[2]};
  const double x1p2[3] = {x1[0] - p2[0], x1[1] - p2[1], x1[2] - p2[2]};
  const double s = dot(x1p2, e2);
  if (point1 != nullptr) std::copy(x1, x1 + 3, point1);
  if (point2 != nullptr) {
    for (int k = 0; k < 3; ++k) point2[k] = p2[k] + s * e2[k];
  }
  if (fraction1 != nullptr) *fraction1 = r / len1;
  if (fraction2 != nullptr) *fraction2 = s / len2;
  if (dist != nullptr) *dist = std::fabs(dot(d21, nhat));
  return 0;
}

int st_ProjectPnt(int32_t contFlag, const double point[3], NF_SURFACE* surface, double* u, double* v,
                  double* dist) {
  using namespace uv_PoleSeam_cpp;
  constexpr const char* kName = "uvCnvtUV:st_ProjectPnt";
  if (surface == nullptr || point == nullptr || u == nullptr || v == nullptr || dist == nullptr) {
    return erPushCode(kName, 1, "No input srf");
  }
  if (contFlag != 0 && contFlag != 1) return erPushCode(kName, 2, "Invalid input contif");
  if (contFlag == 1) {
    const Projection r = Project(surface, point, *u, *v);
    if (!Usable(r.status)) return erPushCode(kName, 7, "err in nfSfPrp1() for (*up,*vp)");
    *u = r.u;
    *v = r.v;
    *dist = r.dist;
    return r.status;
  }
  // Analytic forms with a mesh answer globally in one step.
  const int32_t form = surface->type;
  if ((form == 1 || form == 2 || form == 4 || form == 6) && surface->mesh != nullptr) {
    int32_t depth = 0;
    erGetNumEntry(&depth);
    double uu = 0.0, vv = 0.0, dd = 0.0;
    if (nfSfPrp0(surface, point, nullptr, &uu, &vv, &dd, nullptr) == 0) {
      *u = uu;
      *v = vv;
      *dist = dd;
      return 0;
    }
    erPopTo(depth);
  }
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  int32_t count = 0;
  double pA[3], pB[3], uA = 0, vA = 0, dA = 0, uB = 0, vB = 0, dB = 0;
  if (uvSrchIniPnt2(tol, 50.0 * tol[0], point, surface, 0, &count, pA, &uA, &vA, &dA, pB, &uB, &vB, &dB) != 0) {
    return erPushCode(kName, 3, "err in uvSrchIniPnt2().");
  }
  if (count > 2) return erPushCode(kName, 4, "No near point");
  const bool hasB = count == 2;
  if (dA < tol[0] || (hasB && dB < tol[0])) {
    const bool useA = dA < tol[0];
    *u = useA ? uA : uB;
    *v = useA ? vA : vB;
    *dist = useA ? dA : dB;
    return 0;
  }
  const Projection a = Project(surface, point, uA, vA);
  if (!Usable(a.status)) return erPushCode(kName, 5, "err in nfSfPrp1() for (u1,v1)");
  *u = a.u;
  *v = a.v;
  *dist = a.dist;
  if (!hasB) return a.status;
  const Projection b = Project(surface, point, uB, vB);
  if (!Usable(b.status)) return erPushCode(kName, 6, "err in nfSfPrp1() for (u2,v2)");
  if (b.dist < a.dist) {
    *u = b.u;
    *v = b.v;
    *dist = b.dist;
  }
  return b.status == -1 ? -1 : a.status;
}

int uvCnvtUV(int32_t contFlag, const double point[3], NF_SURFACE* surface, double* u, double* v, double* dist) {
  constexpr const char* kName = "uvCnvtUV";
  if (point == nullptr) return erPushCode(kName, 1, "No input xyz point");
  if (surface == nullptr || u == nullptr || v == nullptr || dist == nullptr) {
    return erPushCode(kName, 2, "No input base surface");
  }
  if (contFlag != 0 && contFlag != 1) return erPushCode(kName, 21, "conti. call flag not 1,2.");
  return st_ProjectPnt(contFlag, point, surface, u, v, dist);
}

int uvCnvtUV(int32_t contFlag, double t, const NW_CURVE* curve, NF_SURFACE* surface, double* u, double* v,
             double* dist) {
  constexpr const char* kName = "uvCnvtUV";
  if (curve == nullptr) return erPushCode(kName, 1, "No input curve on surface");
  if (surface == nullptr || u == nullptr || v == nullptr || dist == nullptr) {
    return erPushCode(kName, 2, "No input base surface");
  }
  if (contFlag != 0 && contFlag != 1) return erPushCode(kName, 21, "conti. call flag not 1,2.");
  double p[3];
  if (nwCvVect(curve, t, 0, p, nullptr) != 0) return erPushCode(kName, 3, "unknown error.");
  return st_ProjectPnt(contFlag, p, surface, u, v, dist);
}
