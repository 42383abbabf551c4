#include "geometry_core/uv_PoleFlags.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/uv_PoleSeam.h"
#include "geometry_core/uv_Shared.h"

namespace uv_PoleFlags_cpp {

using uv_Shared_h::TablePtr;
using uv_Shared_h::RangeEnd;
using uv_Shared_h::RangeStart;

double& Coord(UvPassPoint& e, int dir) { return dir == 0 ? e.u : e.v; }
double Coord(const UvPassPoint& e, int dir) { return dir == 0 ? e.u : e.v; }

bool IsU(int32_t f) { return f == 1 || f == 2; }
bool IsV(int32_t f) { return f == 3 || f == 4; }

/// A point more than half the range away from the previous one in direction
/// dir has crossed the seam: it goes to lo (flag 1 or 3) or hi (flag 2 or 4),
/// the end on the previous point's side; true when it moved.
bool SnapSeamJump(UvPassPoint& e, const UvPassPoint& prev, int dir, double half, double lo, double hi,
                  int32_t* g) {
  const double d = Coord(e, dir) - Coord(prev, dir);
  if (d > half) {
    Coord(e, dir) = lo;
    *g = dir == 0 ? 1 : 3;
    return true;
  }
  if (d < -half) {
    Coord(e, dir) = hi;
    *g = dir == 0 ? 2 : 4;
    return true;
  }
  return false;
}

int ap_SetPoleFlags(UvPassPointTable* t, int32_t* summary) {
  constexpr const char* kName = "(ap_SetPoleFlags)";
  if (summary == nullptr) return erPushCode(kName, 1, "NULL pointer for result");
  const double ur[2] = {t->uNonPolarMin, t->uNonPolarMax};
  const double vr[2] = {t->vNonPolarMin, t->vNonPolarMax};
  bool seen[5] = {};
  for (int32_t i = 0; i < t->count; ++i) {
    UvPassPoint& e = t->points[i];
    if (uvByPole(e.u, e.v, t->uPoleCond, t->vPoleCond, ur, vr, &e.poleFlag) != 0) {
      return erPushCode(kName, 2, "error in uvByPole()");
    }
    seen[e.poleFlag] = true;
  }
  const bool inU = seen[1] || seen[2], inV = seen[3] || seen[4];
  if (inU && inV) return erPushCode(kName, 3, "pole in both u and v dir ?");
  *summary = 0;
  if (inU) *summary = seen[1] && seen[2] ? 13 : seen[1] ? 11 : 12;
  if (inV) *summary = seen[3] && seen[4] ? 23 : seen[3] ? 21 : 22;
  return 0;
}

/// Moves end entry e (with neighbour n) onto the seam end on n's side, by its
/// own flag; true when it moved.
bool MoveBySeam(const UvPassPointTable* t, UvPassPoint& e, const UvPassPoint& n, double halfU, double halfV) {
  const int dir = IsU(e.seamFlag) ? 0 : IsV(e.seamFlag) ? 1 : -1;
  if (dir < 0) return false;
  const double half = dir == 0 ? halfU : halfV;
  const double lo = dir == 0 ? t->uNonPolarMin : t->vNonPolarMin;
  const double hi = dir == 0 ? t->uNonPolarMax : t->vNonPolarMax;
  const double d = Coord(e, dir) - Coord(n, dir);
  if (d > half) {
    Coord(e, dir) = lo;
    e.seamFlag = dir == 0 ? 1 : 3;
    return true;
  }
  if (d < -half) {
    Coord(e, dir) = hi;
    e.seamFlag = dir == 0 ? 2 : 4;
    return true;
  }
  return false;
}

/// Entry e at the corner of both seams: its flag and the move of its other
/// coordinate toward neighbour n. dir is the seam whose flag it takes.
void TakeCorner(const UvPassPointTable* t, UvPassPoint& e, const UvPassPoint& n, int dir, int32_t flag,
                double half) {
  e.seamFlag = flag;
  const int other = 1 - dir;
  const double lo = other == 0 ? t->uNonPolarMin : t->vNonPolarMin;
  const double hi = other == 0 ? t->uNonPolarMax : t->vNonPolarMax;
  const double d = Coord(e, other) - Coord(n, other);
  if (d > half) Coord(e, other) = lo;
  else if (d < -half) Coord(e, other) = hi;
}

int ap_SetAndAdjustSeamFlags(UvPassPointTable* t, int32_t* poleSummary, int32_t* seamSummary) {
  constexpr const char* kName = "(ap_SetAndAdjustSeamFlags)";
  if (poleSummary == nullptr || seamSummary == nullptr) return erPushCode(kName, 1, "NULL pointer for result");
  const NF_SURFACE* s = t->surface;
  const double halfU = 0.5 * (RangeEnd(s, 0) - RangeStart(s, 0));
  const double halfV = 0.5 * (RangeEnd(s, 1) - RangeStart(s, 1));
  const double us[2] = {t->uSeamMin, t->uSeamMax}, vs[2] = {t->vSeamMin, t->vSeamMax};
  const double uAll[2] = {RangeStart(s, 0), RangeEnd(s, 0)}, vAll[2] = {RangeStart(s, 1), RangeEnd(s, 1)};
  const bool both = t->uSeam == 1 && t->vSeam == 1;
  const bool anyPole = t->uPoleCond != 0 || t->vPoleCond != 0;
  bool marked = false;
  bool corner0 = false, ruleLive = false;
  int32_t g1 = 0;
  UvPassPoint* p = t->points;
  const int32_t n = t->count;
  const auto cornerFlags = [&](const UvPassPoint& e, int32_t codeU, int32_t codeV, int32_t* cu, int32_t* cv) {
    if (uvBySeam(e.u, e.v, 1, 0, us, vAll, cu) != 0) return erPushCode(kName, codeU, "error in uvBySeam()");
    if (uvBySeam(e.u, e.v, 0, 1, uAll, vs, cv) != 0) return erPushCode(kName, codeV, "error in uvBySeam()");
    return 0;
  };
  for (int32_t i = 0; i < n; ++i) {
    UvPassPoint& e = p[i];
    int32_t g = 0;
    if (uvBySeam(e.u, e.v, t->uSeam, t->vSeam, us, vs, &g) != 0) return erPushCode(kName, 2, "error in uvBySeam()");
    if (i == 1 && both) {
      int32_t cu = 0, cv = 0;
      if (const int rc = cornerFlags(p[0], 3, 4, &cu, &cv); rc != 0) return rc;
      corner0 = cu != 0 && cv != 0;
      if (IsU(g) && corner0) {
        TakeCorner(t, p[0], e, 0, cu, halfV);
        marked |= anyPole;
      } else if (IsV(g) && corner0) {
        TakeCorner(t, p[0], e, 1, cv, halfU);
        marked |= anyPole;
      } else if (g == 0 && MoveBySeam(t, p[0], e, halfU, halfV)) {
        marked |= anyPole;
      }
      g1 = g;
      ruleLive = corner0 && IsV(g1);
    }
    if (i > 0 && t->uSeam == 1 && IsU(g) && IsU(p[i - 1].seamFlag) &&
        SnapSeamJump(e, p[i - 1], 0, halfU, t->uNonPolarMin, t->uNonPolarMax, &g)) {
      marked |= anyPole;
    }
    if (i > 0 && t->vSeam == 1 && IsV(g) && IsV(p[i - 1].seamFlag) &&
        SnapSeamJump(e, p[i - 1], 1, halfV, t->vNonPolarMin, t->vNonPolarMax, &g)) {
      marked |= anyPole;
    }
    if (ruleLive && i > 1 && g != g1) {
      if (IsU(g)) {
        for (int32_t k = 0; k < i; ++k) p[k].seamFlag = g;
      }
      ruleLive = false;
    }
    e.seamFlag = g;
  }
  if (both && n >= 2) {
    UvPassPoint& last = p[n - 1];
    const UvPassPoint& before = p[n - 2];
    int32_t cu = 0, cv = 0;
    if (const int rc = cornerFlags(last, 5, 6, &cu, &cv); rc != 0) return rc;
    const bool corner = cu != 0 && cv != 0;
    const int32_t w = before.seamFlag;
    const double u0 = last.u, v0 = last.v;
    if (IsV(w) && corner) {
      TakeCorner(t, last, before, 1, cv, halfU);
    } else if (IsU(w) && corner) {
      TakeCorner(t, last, before, 0, cu, halfV);
    } else if (w == 0) {
      MoveBySeam(t, last, before, halfU, halfV);
    }
    if (last.u != u0 || last.v != v0) marked |= anyPole;
  }
  int32_t adjusted = 0;
  if (uvAdjSem(t, seamSummary, &adjusted) != 0) return erPushCode(kName, 7, "error in uvAdjSem()");
  if ((marked || adjusted != 0) && ap_SetPoleFlags(t, poleSummary) != 0) {
    return erPushCode(kName, 8, "error in ap_SetPoleFlags()");
  }
  return 0;
}

int ap_SetCrvParam(UvPassPointTable* t, int32_t index, double param) {
  constexpr const char* kName = "(ap_SetCrvParam)";
  if (index < 0 || index >= t->count) return erPushCode(kName, 1, "index is out of range");
  UvPassPoint& e = t->points[index];
  if (t->curve == nullptr) {
    e.t = param;
    return 0;
  }
  double q[3];
  if (nfSfVect(t->surface, e.u, e.v, 0, q, nullptr, nullptr) != 0) return erPushCode(kName, 2, "error in nfSfVect()");
  double foot[3], found = param, dist = 0.0;
  int32_t endflg = 0;
  if (nwCvPrp1(t->curve, q, param, foot, &found, &dist, &endflg) > 0) return erPushCode(kName, 3, "error in nwCvPrp1()");
  e.t = found;
  return 0;
}

double ClampToCurve(const UvPassPointTable* t, double param) {
  if (t->curve == nullptr) return param;
  const NW_CURVE* c = t->curve;
  return std::clamp(param, c->knot[c->mord - 1], c->knot[c->ncpnt]);
}

/// Line of the parameter plane as uvLLCros takes it.
UvLine Line2D(double u, double v, double du, double dv, double length) {
  return UvLine{{u, v, 0.0}, {du, dv, 0.0}, 0.0, length};
}

/// The line from entry a toward entry b; false when they coincide.
bool Chord(const UvPassPoint& a, const UvPassPoint& b, UvLine* line, double* length) {
  const double du = b.u - a.u, dv = b.v - a.v;
  *length = std::hypot(du, dv);
  if (!(*length > 0.0)) return false;
  *line = Line2D(a.u, a.v, du / *length, dv / *length, *length);
  return true;
}

int ap_PreAdjustTerminalPoles(UvPassPointTable* t) {
  constexpr const char* kName = "(ap_PreAdjustTerminalPoles)";
  const int32_t n = t->count;
  if (n < 3) return 0;
  const NF_SURFACE* s = t->surface;
  const double u0 = RangeStart(s, 0), u1 = RangeEnd(s, 0), v0 = RangeStart(s, 1), v1 = RangeEnd(s, 1);
  UvPassPoint* p = t->points;
  struct End {
    int32_t T, A, B;
  };
  std::vector<End> ends;
  if (p[0].poleFlag != 0 && p[1].poleFlag == 0) ends.push_back({0, 2, 1});
  if (p[n - 1].poleFlag != 0 && p[n - 2].poleFlag == 0) ends.push_back({n - 1, n - 3, n - 2});
  for (const End& end : ends) {
    UvPassPoint& T = p[end.T];
    const UvPassPoint& A = p[end.A];
    const UvPassPoint& B = p[end.B];
    UvLine boundary{};
    switch (T.poleFlag) {
      case 1: boundary = Line2D(u0, v0, 0, 1, v1 - v0); break;
      case 2: boundary = Line2D(u1, v0, 0, 1, v1 - v0); break;
      case 3: boundary = Line2D(u0, v0, 1, 0, u1 - u0); break;
      default: boundary = Line2D(u0, v1, 1, 0, u1 - u0); break;
    }
    UvLine chord{};
    double length = 0.0;
    if (!Chord(A, B, &chord, &length)) return erPushCode(kName, 1, "error in uvLLCros()");
    double x1[3], x2[3], r = 0.0, f = 0.0, dist = 0.0;
    const int rc = uvLLCros(&boundary, &chord, x1, x2, &r, &f, &dist);
    // Along the boundary, or behind the nearer neighbour: no place for the point.
    if (rc < 0) return -1;
    if (rc > 0) return erPushCode(kName, 1, "error in uvLLCros()");
    if (f < 1.0) return -1;
    T.u = x1[0] < t->uNonPolarMin ? u0 : x1[0] > t->uNonPolarMax ? u1 : x1[0];
    T.v = x1[1] < t->vNonPolarMin ? v0 : x1[1] > t->vNonPolarMax ? v1 : x1[1];
    if (ap_SetCrvParam(t, end.T, ClampToCurve(t, A.t + (B.t - A.t) * f)) != 0) {
      return erPushCode(kName, 3, "error in ap_SetCrvParam()");
    }
  }
  return 0;
}

int ap_AllocateNewPointArray(const UvPassPointTable* t, TablePtr* out) {
  constexpr const char* kName = "(ap_AllocateNewPointArray)";
  if (out == nullptr) return erPushCode(kName, 1, "NULL pointer for output");
  const UvPassPoint* p = t->points;
  const int32_t n = t->count;
  int32_t changes = 0;
  for (int32_t i = 1; i < n; ++i) {
    const int32_t a = p[i - 1].poleFlag, b = p[i].poleFlag;
    if (a != 0 && b != 0 && a != b) return erPushCode(kName, 6, "unknown error");
    if ((a == 0) != (b == 0)) ++changes;
  }
  if (changes == 0 && n > 0 && p[0].poleFlag != 0) return erPushCode(kName, 2, "all pass points on pole.");
  TablePtr table(uvAlcPassTable(n + changes));
  if (table == nullptr) return erPushCode(kName, 3, "err in calloc of pass1.");
  UvPassPointTable* q = table.get();
  q->surface = t->surface;
  q->curve = t->curve;
  q->uPoleCond = t->uPoleCond;
  q->vPoleCond = t->vPoleCond;
  q->uNonPolarMin = t->uNonPolarMin;
  q->uNonPolarMax = t->uNonPolarMax;
  q->vNonPolarMin = t->vNonPolarMin;
  q->vNonPolarMax = t->vNonPolarMax;
  q->uSeam = t->uSeam;
  q->vSeam = t->vSeam;
  q->uSeamMin = t->uSeamMin;
  q->uSeamMax = t->uSeamMax;
  q->vSeamMin = t->vSeamMin;
  q->vSeamMax = t->vSeamMax;
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0 && (p[i - 1].poleFlag == 0) != (p[i].poleFlag == 0)) {
      UvPassPoint& ins = q->points[k++];
      ins = UvPassPoint{};
      ins.poleFlag = p[i].poleFlag != 0 ? p[i].poleFlag : p[i - 1].poleFlag;
      ins.poleEdge = p[i].poleFlag != 0 ? 1 : 2;
      ins.useCount = 1;
    }
    UvPassPoint& e = q->points[k++];
    e = UvPassPoint{};
    e.t = p[i].t;
    std::copy(p[i].point, p[i].point + 3, e.point);
    e.u = p[i].u;
    e.v = p[i].v;
    e.dist = p[i].dist;
    e.seamFlag = p[i].seamFlag;
    e.poleFlag = p[i].poleFlag;
    e.useCount = 1;
  }
  q->count = k;
  *out = std::move(table);
  return 0;
}

int ap_IsOnePointAvailable(const UvPassPointTable* t, int32_t i, bool* available, double* u, double* v, double* param) {
  constexpr const char* kName = "(ap_IsOnePointAvailable)";
  if (available == nullptr) return erPushCode(kName, 1, "NULL pointer for result");
  const UvPassPoint* p = t->points;
  const UvPassPoint& e = p[i];
  if (e.poleEdge != 1 && e.poleEdge != 2) return erPushCode(kName, 2, "internal error");
  const bool entering = e.poleEdge == 1;
  *available = entering ? (i == 1 || p[i - 2].poleEdge != 0) : (i == t->count - 2 || p[i + 2].poleEdge != 0);
  if (!*available) return 0;
  if (e.poleFlag < 1 || e.poleFlag > 4) {
    *u = *v = *param = 0.0;
    return 0;
  }
  const UvPassPoint& R = p[entering ? i - 1 : i + 1];
  const UvPassPoint& P = p[entering ? i + 1 : i - 1];
  const int dir = e.poleFlag <= 2 ? 0 : 1;
  const double limit = e.poleFlag == 1 ? t->uNonPolarMin
                       : e.poleFlag == 2 ? t->uNonPolarMax
                       : e.poleFlag == 3 ? t->vNonPolarMin
                                         : t->vNonPolarMax;
  const double denom = Coord(P, dir) - Coord(R, dir);
  const double f = std::fabs(denom) <= nhGetSmallTol() ? 0.0 : (limit - Coord(R, dir)) / denom;
  *u = dir == 0 ? limit : R.u;
  *v = dir == 0 ? R.v : limit;
  *param = R.t + (P.t - R.t) * f;
  return 0;
}

int ap_CalcIntersectionWithArcArea(const UvPassPointTable* t, int32_t flag, int32_t a, int32_t b, double* u,
                                   double* v, double* param) {
  constexpr const char* kName = "(ap_CalcIntersectionWithArcArea)";
  if (u == nullptr || v == nullptr || param == nullptr) return erPushCode(kName, 1, "NULL pointer for result");
  const double uLo = t->uNonPolarMin, uHi = t->uNonPolarMax, vLo = t->vNonPolarMin, vHi = t->vNonPolarMax;
  UvLine boundary{};
  switch (flag) {
    case 1: boundary = Line2D(uLo, vLo, 0, 1, vHi - vLo); break;
    case 2: boundary = Line2D(uHi, vLo, 0, 1, vHi - vLo); break;
    case 3: boundary = Line2D(uLo, vLo, 1, 0, uHi - uLo); break;
    default: boundary = Line2D(uLo, vHi, 1, 0, uHi - uLo); break;
  }
  const UvPassPoint& A = t->points[a];
  const UvPassPoint& B = t->points[b];
  UvLine chord{};
  double length = 0.0;
  if (!Chord(A, B, &chord, &length)) return erPushCode(kName, 2, "error in uvLLCros()");
  double x1[3], x2[3], r = 0.0, f = 0.0, dist = 0.0;
  if (uvLLCros(&boundary, &chord, x1, x2, &r, &f, &dist) != 0) return erPushCode(kName, 2, "error in uvLLCros()");
  if (f < 1.0) return erPushCode(kName, 3, "strange behavior around pole");
  *u = std::clamp(x1[0], uLo, uHi);
  *v = std::clamp(x1[1], vLo, vHi);
  *param = ClampToCurve(t, A.t + (B.t - A.t) * f);
  return 0;
}

int ap_stcond(UvPassPointTable* t, int32_t F, int32_t L) {
  constexpr const char* kName = "(ap_stcond)";
  UvPassPoint* p = t->points;
  const int32_t kind = p[F].poleFlag;
  if (kind < 1 || kind > 4) return erPushCode(kName, 1, "pole flag not 1,2,3,4");
  const double ur[2] = {t->uNonPolarMin, t->uNonPolarMax}, vr[2] = {t->vNonPolarMin, t->vNonPolarMax};
  int32_t large = 0;
  ap_IsLargePoleArea(t->surface, kind, ur, vr, &large);
  const int deg = kind <= 2 ? 0 : 1;
  const int free = 1 - deg;
  const auto atPole = [&](int32_t k, bool* result) {
    const double uv[2] = {p[k].u, p[k].v};
    int32_t flag = kind;
    if (uvUpdatePoleFlagWithLargePoleArea(t->surface, uv, &flag) != 0) return false;
    *result = flag != 0;
    return true;
  };
  if (F == 0) {
    const double value = Coord(p[L], free);
    for (int32_t k = 0; k <= L; ++k) {
      Coord(p[k], free) = value;
      p[k].polePart = k == 0 ? kUvPolePartStart : -kUvPolePartStart;
    }
    for (int32_t k = 1; large != 0 && k <= L; ++k) {
      bool here = true;
      if (!atPole(k, &here)) return erPushCode(kName, 2, "error in uvUpdatePoleFlagWithLargePoleArea()");
      if (here) continue;
      for (int32_t m = k; m <= L; ++m) p[m].polePart = kUvPolePartZero;
      break;
    }
    return 0;
  }
  if (L == t->count - 1) {
    const double value = Coord(p[F], free);
    for (int32_t k = F; k <= L; ++k) {
      Coord(p[k], free) = value;
      p[k].polePart = k == L ? kUvPolePartEnd : -kUvPolePartEnd;
    }
    for (int32_t k = L - 1; large != 0 && k >= F; --k) {
      bool here = true;
      if (!atPole(k, &here)) return erPushCode(kName, 3, "error in uvUpdatePoleFlagWithLargePoleArea()");
      if (here) continue;
      for (int32_t m = k; m >= F; --m) p[m].polePart = kUvPolePartZero;
      break;
    }
    return 0;
  }
  double extreme = Coord(p[F], deg);
  for (int32_t k = F; k <= L; ++k) {
    extreme = kind == 1 || kind == 3 ? std::min(extreme, Coord(p[k], deg)) : std::max(extreme, Coord(p[k], deg));
  }
  const double lo = std::min(Coord(p[F], free), Coord(p[L], free));
  const double hi = std::max(Coord(p[F], free), Coord(p[L], free));
  const int32_t n = L - F;
  for (int32_t k = 1; k < n; ++k) {
    Coord(p[F + k], deg) = extreme;
    Coord(p[F + k], free) = lo + k * (hi - lo) / n;
    p[F + k].polePart = -kUvPolePartMiddle;
  }
  p[F].polePart = kUvPolePartMiddle;
  p[L].polePart = kUvPolePartMiddle;
  return 0;
}

int ap_AdjustPoleFlags(UvPassPointTable* t, TablePtr* out, int32_t poleSummary, int32_t* seamSummary) {
  constexpr const char* kName = "(ap_AdjustPoleFlags)";
  if (out == nullptr || seamSummary == nullptr) return erPushCode(kName, 1, "NULL pointer for result");
  const int pre = ap_PreAdjustTerminalPoles(t);
  if (pre < 0) return pre;
  if (pre > 0) return erPushCode(kName, 2, "error in uvBySeam()");
  TablePtr table;
  if (ap_AllocateNewPointArray(t, &table) != 0) return erPushCode(kName, 3, "error in uvBySeam()");
  if (poleSummary == 0) {
    *out = std::move(table);
    return 0;
  }
  UvPassPointTable* q = table.get();
  UvPassPoint* p = q->points;
  for (int32_t i = 0; i < q->count; ++i) {
    if (p[i].poleEdge != 1 && p[i].poleEdge != 2) continue;
    bool available = false;
    double u = 0.0, v = 0.0, param = 0.0;
    if (ap_IsOnePointAvailable(q, i, &available, &u, &v, &param) != 0) return erPushCode(kName, 11, "unknown error");
    if (!available) {
      const bool entering = p[i].poleEdge == 1;
      const int32_t a = entering ? i - 2 : i + 2, b = entering ? i - 1 : i + 1;
      if (ap_CalcIntersectionWithArcArea(q, p[i].poleFlag, a, b, &u, &v, &param) != 0) {
        return erPushCode(kName, 12, "unknown error");
      }
    }
    p[i].u = u;
    p[i].v = v;
    if (ap_SetCrvParam(q, i, param) != 0) return erPushCode(kName, 13, "unknown error");
  }
  for (int32_t i = 0; i < q->count;) {
    if (!((i == 0 && p[0].poleFlag != 0) || p[i].poleEdge == 1)) {
      ++i;
      continue;
    }
    int32_t L = i + 1;
    while (L < q->count - 1 && p[L].poleEdge != 2) ++L;
    if (L >= q->count) L = q->count - 1;
    if (ap_stcond(q, i, L) != 0) return erPushCode(kName, 12, "unknown error");
    i = L + 1;
  }
  const double us[2] = {q->uSeamMin, q->uSeamMax}, vs[2] = {q->vSeamMin, q->vSeamMax};
  for (int32_t i = 0; i < q->count; ++i) {
    if (uvBySeam(p[i].u, p[i].v, q->uSeam, q->vSeam, us, vs, &p[i].seamFlag) != 0) {
      return erPushCode(kName, 35, "unknown error");
    }
  }
  int32_t recheck = 0;
  if (uvAdjSem(q, seamSummary, &recheck) != 0) return erPushCode(kName, 36, "unknown error");
  *out = std::move(table);
  return 0;
}

}  // namespace uv_PoleFlags_cpp

int ap_IsLargePoleArea(const NF_SURFACE* surface, int32_t kind, const double uRange[2], const double vRange[2],
                       int32_t* large) {
  using namespace uv_PoleFlags_cpp;
  if (large == nullptr) return 0;
  *large = 0;
  if (surface == nullptr || uRange == nullptr || vRange == nullptr) return 0;
  const double um = 0.5 * (RangeStart(surface, 0) + RangeEnd(surface, 0));
  const double vm = 0.5 * (RangeStart(surface, 1) + RangeEnd(surface, 1));
  switch (kind) {
    case 1: *large = uRange[0] > um ? 1 : 0; break;
    case 2: *large = uRange[1] < um ? 1 : 0; break;
    case 3: *large = vRange[0] > vm ? 1 : 0; break;
    case 4: *large = vRange[1] < vm ? 1 : 0; break;
    default: break;
  }
  return 0;
}

int uvUpdatePoleFlagWithLargePoleArea(const NF_SURFACE* surface, const double uv[2], int32_t* poleFlag) {
  using namespace uv_PoleFlags_cpp;
  constexpr const char* kName = "uvUpdatePoleFlagWithLargePoleArea";
  if (surface == nullptr || uv == nullptr || poleFlag == nullptr) return erPushCode(kName, 3, "nfSfVect");
  double q[3], pole[3];
  if (nfSfVect(surface, uv[0], uv[1], 0, q, nullptr, nullptr) != 0) return erPushCode(kName, 11, "nfSfVect");
  if (*poleFlag < 1 || *poleFlag > 4) return erPushCode(kName, 3, "nfSfVect");
  const bool atStart = *poleFlag == 1 || *poleFlag == 3;
  const double pu = atStart ? RangeStart(surface, 0) : RangeEnd(surface, 0);
  const double pv = atStart ? RangeStart(surface, 1) : RangeEnd(surface, 1);
  if (nfSfVect(surface, pu, pv, 0, pole, nullptr, nullptr) != 0) return erPushCode(kName, 3, "nfSfVect");
  if (gm_CalcPointDistance(q, pole) > nhGetPoleTol()) *poleFlag = 0;
  return 0;
}

int uvPtDetm(UvPassPointTable* table, UvPassPointTable** out, int32_t* poleSummary, int32_t* seamSummary) {
  using namespace uv_PoleFlags_cpp;
  constexpr const char* kName = "uvPtDetm";
  if (table == nullptr || out == nullptr || poleSummary == nullptr || seamSummary == nullptr) {
    return erPushCode(kName, 1, "No input passing points.");
  }
  if (table->surface == nullptr) return erPushCode(kName, 2, "No input surface.");
  if (table->uPoleCond < 0 || table->uPoleCond > 3) return erPushCode(kName, 3, "u pole not 0,1,2,3.");
  if (table->vPoleCond < 0 || table->vPoleCond > 3) return erPushCode(kName, 4, "v pole not 0,1,2,3.");
  if (table->uSeam < 0 || table->uSeam > 1) return erPushCode(kName, 5, "u seam not 0,1");
  if (table->vSeam < 0 || table->vSeam > 1) return erPushCode(kName, 6, "v seam not 0,1.");
  *poleSummary = 0;
  *seamSummary = 0;
  if (ap_SetPoleFlags(table, poleSummary) != 0) return erPushCode(kName, 7, "err in ap_SetPoleFlags()");
  if (ap_SetAndAdjustSeamFlags(table, poleSummary, seamSummary) != 0) {
    return erPushCode(kName, 8, "err in ap_SetAndAdjustSeamFlags()");
  }
  TablePtr result;
  const int rc = ap_AdjustPoleFlags(table, &result, *poleSummary, seamSummary);
  if (rc < 0) return rc;
  if (rc > 0) return erPushCode(kName, 9, "err in ap_AdjustPoleFlags()");
  for (int32_t i = 0; i < result->count; ++i) {
    UvPassPoint& e = result->points[i];
    if (nfSfVect(result->surface, e.u, e.v, 0, e.point, nullptr, nullptr) != 0) {
      return erPushCode(kName, 10, "err in nfSfVect()");
    }
  }
  *out = result.release();
  return 0;
}
