#include "geometry_core/uv_CurveSplitJoin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "geometry_core/bf_Distance.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/nw_CurveBreak.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/uv_CurveJoin.h"
#include "geometry_core/uv_CurveSettings.h"

namespace uv_CurveSplitJoin_cpp {

// Parameter curves live in [0, 1]²: consecutive pieces whose ends lie further
// apart than this in u or v sit on the two copies of a seam.
constexpr double kSeamJump = 0.99;
// Distance in the parameter plane within which an inner control point counts
// as on the chord.
constexpr double kChordOffset = 0.01;
// Share of the fitting tolerance by which a straightened piece may leave the
// original on the surface.
constexpr double kStraightShare = 0.4;

/// Control point i divided by its weight, in the parameter plane (third 0).
void UvPoint(const NW_CURVE* c, int32_t i, double out[3]) {
  double h[4];
  nwGtXYZW(c, i, h);
  out[0] = h[0] / h[3];
  out[1] = h[1] / h[3];
  out[2] = 0.0;
}

bool IsU(int32_t f) { return f == 11 || f == 12 || f == 13; }
bool IsV(int32_t f) { return f == 21 || f == 22 || f == 23; }
bool Opposite(int32_t a, int32_t b) {
  return (a == 11 && b == 12) || (a == 12 && b == 11) || (a == 21 && b == 22) || (a == 22 && b == 21);
}

/// Counts of the flags of one run.
struct Counts {
  int32_t n11 = 0, n12 = 0, n13 = 0, n21 = 0, n22 = 0, n23 = 0;
  void Add(int32_t f, int32_t by) {
    switch (f) {
      case 11: n11 += by; break;
      case 12: n12 += by; break;
      case 13: n13 += by; break;
      case 21: n21 += by; break;
      case 22: n22 += by; break;
      case 23: n23 += by; break;
      default: break;
    }
  }
  /// The flag of the smaller side, the one to rewrite; 0 when there is none.
  int32_t Minority(int32_t lowFlag) const {
    const int32_t a = lowFlag == 11 ? n11 : n21;
    const int32_t b = lowFlag == 11 ? n12 : n22;
    if (a > b && b > 0) return lowFlag + 1;
    if (a <= b && a > 0) return lowFlag;
    return 0;
  }
};

/// Whether the end of piece i and the start of piece i + 1 lie on the two copies of a seam.
bool Jumps(const NW_CURVE* a, const NW_CURVE* b) {
  double pa[3], pb[3];
  UvPoint(a, a->ncpnt - 1, pa);
  UvPoint(b, 0, pb);
  return std::fabs(pa[0] - pb[0]) > kSeamJump || std::fabs(pa[1] - pb[1]) > kSeamJump;
}

/// One run of pieces between the zeros left and right (−1 and n at the ends).
int st_ModifySubsequence(int32_t n, const NW_CURVE* const* curves, int32_t* flags, int32_t left, int32_t right,
                         Counts counts) {
  const int32_t a = left + 1, b = right - 1;
  if (b <= a) return 0;
  if (counts.n11 + counts.n12 + counts.n21 + counts.n22 == 0) return 0;
  const bool atStart = left < 0, atEnd = right >= n;
  const int32_t f = flags[a], g = flags[b];
  if (!atStart && !atEnd && Opposite(f, g)) return 0;
  const int32_t leftValue = atStart ? -1 : 0;
  const int32_t rightValue = atEnd ? -1 : 0;
  std::vector<char> resolved;
  try {
    resolved.assign(static_cast<std::size_t>(n), 0);
  } catch (const std::bad_alloc&) {
    return erPushCode("st_ModifySubsequence", 10, "allocation error");
  }
  const auto putOnSeam = [&](int32_t i) {
    const int32_t to = IsU(flags[i]) ? 13 : 23;
    counts.Add(flags[i], -1);
    counts.Add(to, 1);
    flags[i] = to;
  };
  for (int32_t i = a; i < b; ++i) {
    if (resolved[i] || resolved[i + 1] || !Opposite(flags[i], flags[i + 1])) continue;
    if (Jumps(curves[i], curves[i + 1])) {
      const int32_t h = i == a ? leftValue : flags[i - 1];
      const int32_t l = i + 1 == b ? rightValue : flags[i + 2];
      const bool second = h == 0 || (l != 0 && (h == flags[i] || (l != flags[i + 1] && h != -1 && l == -1)));
      putOnSeam(second ? i + 1 : i);
    }
    resolved[i] = resolved[i + 1] = 1;
  }
  const int32_t uMin = counts.Minority(11), vMin = counts.Minority(21);
  const int32_t cf = flags[a], cg = flags[b];
  int32_t c = 0, d = 0;
  if (atStart && atEnd) {
    c = uMin;
    d = vMin;
  } else if (!atStart && !atEnd) {
    if ((cf == 12 || cg == 12) && counts.n11 > 0) c = 11;
    else if ((cf == 11 || cg == 11) && counts.n12 > 0) c = 12;
    if ((cf == 22 || cg == 22) && counts.n21 > 0) d = 21;
    else if ((cf == 21 || cg == 21) && counts.n22 > 0) d = 22;
    if (IsV(cf) && IsV(cg) && uMin != 0) c = uMin;
    if (IsU(cf) && IsU(cg) && vMin != 0) d = vMin;
    const auto onSeam = [](int32_t x) { return x == 13 || x == 23; };
    if (onSeam(cf) && onSeam(cg)) {
      if (c == 0) c = uMin;
      if (d == 0) d = vMin;
    }
  } else {
    const int32_t s = atStart ? cg : cf;
    switch (s) {
      case 11: c = counts.n12 > 0 ? 12 : 0; d = vMin; break;
      case 12: c = counts.n11 > 0 ? 11 : 0; d = vMin; break;
      case 21: d = counts.n22 > 0 ? 22 : 0; c = uMin; break;
      case 22: d = counts.n21 > 0 ? 21 : 0; c = uMin; break;
      case 13:
      case 23: c = uMin; d = vMin; break;
      default: return 0;
    }
  }
  if (c == 0 && d == 0) return 0;
  const int32_t from = a == 0 ? a : a + 1;
  const int32_t to = b == n - 1 ? b : b - 1;
  for (int32_t i = from; i <= to; ++i) {
    if (resolved[i]) continue;
    if (c != 0 && flags[i] == c) flags[i] = 13;
    else if (d != 0 && flags[i] == d) flags[i] = 23;
  }
  return 0;
}

/// Resolves the seam side of every piece of one direction in work (flags 13 or
/// 23 become start 131/231 or end 132/232). codes: the leading-run code first.
int ResolveSeamSide(int32_t n, std::vector<int32_t>& work, int32_t seam, bool bothClosed, int32_t firstCode) {
  constexpr const char* kName = "uvUVAlin";
  constexpr const char* kMessage = "strange connection ?";
  const int32_t low = seam - 2, high = seam - 1;  // 11, 12 or 21, 22
  const int32_t toLow = seam * 10 + 1, toHigh = seam * 10 + 2;
  const bool isU = seam == 13;
  if (work[0] == seam) {
    int32_t k = 0;
    while (k < n && work[k] == seam) ++k;
    const int32_t b = k < n ? work[k] : 0;
    if (b == low) {
      work[0] = toLow;
    } else if (b == high) {
      work[0] = toHigh;
    } else if (!isU || !bothClosed) {
      return erPushCode(kName, firstCode, kMessage);
    }
  }
  for (int32_t k = 1; k < n; ++k) {
    const int32_t p = work[k - 1], b = work[k];
    if (p == 0 && b == seam) return erPushCode(kName, firstCode + 1, kMessage);
    if ((p == low || p == toLow) && b == seam) {
      work[k] = toLow;
    } else if (p == toLow && b == 0) {
      return erPushCode(kName, firstCode + 2, kMessage);
    } else if (p == toLow && b == high) {
      return erPushCode(kName, firstCode + 3, kMessage);
    } else if (p == toHigh && b == 0) {
      return erPushCode(kName, firstCode + 4, kMessage);
    } else if (p == toHigh && b == low) {
      return erPushCode(kName, firstCode + 5, kMessage);
    } else if ((p == high || p == toHigh) && b == seam) {
      work[k] = toHigh;
    } else if (p != 0 && p != low && p != high && p != toLow && p != toHigh && !bothClosed) {
      return erPushCode(kName, firstCode + 6, kMessage);
    }
  }
  return 0;
}

/// Sets coordinate dir (0 u, 1 v) of every control point of c to value.
void SetCoordinate(NW_CURVE* c, int dir, double value) {
  for (int32_t i = 0; i < c->ncpnt; ++i) {
    double h[4];
    nwGtXYZW(c, i, h);
    h[dir] = value * h[3];
    nwStXYZW(c, i, h);
  }
}

}  // namespace uv_CurveSplitJoin_cpp

int uvBkKnot(const NW_CURVE* curve, int32_t* count, double** values) {
  constexpr const char* kName = "uvBkKnot";
  if (curve == nullptr || count == nullptr || values == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp == NULL ).");
  }
  const int32_t total = curve->mord + curve->ncpnt;
  auto* out = static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(total)));
  if (out == nullptr) return erPushCode(kName, 3, "memory allocation error.");
  const double tau = nhGetParamTol();
  int32_t m = 0;
  out[m++] = curve->knot[0];
  for (int32_t i = 1; i < total; ++i) {
    if (curve->knot[i] - out[m - 1] > tau) out[m++] = curve->knot[i];
  }
  *count = m;
  *values = out;
  return 0;
}

int uvPrtCv1(const NW_CURVE* curve, double a, double b, NW_CURVE** out) {
  constexpr const char* kName = "uvPrtCv1";
  if (curve == nullptr || out == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULLL ).");
  if (!(a < b)) return erPushCode(kName, 2, "parameter range disordered.");
  const double tau = nhGetParamTol();
  if (b - a < tau) return erPushCode(kName, 3, "too narrow parameter range.");
  const double first = curve->knot[0];
  const double last = curve->knot[curve->mord + curve->ncpnt - 1];
  if (a < first - tau || b > last + tau) return erPushCode(kName, 4, "paramter out of range.");
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  NwCurvePtr piece;
  if (std::fabs(a - first) <= tau) {
    NW_CURVE* raw = nullptr;
    if (nwCpyNbs(curve, &raw) != 0) return erPushCode(kName, 11, "err in nwCpyNbs().");
    piece.reset(raw);
  } else {
    NW_CURVE *before = nullptr, *after = nullptr;
    const int rc = nwBrkNb2(tol, a, curve, &before, &after);
    NwCurvePtr dropped(before);
    piece.reset(after);
    if (rc != 0) return erPushCode(kName, 5, "err in nwBrkNbs().");
  }
  if (std::fabs(b - last) > tau) {
    NW_CURVE *before = nullptr, *after = nullptr;
    const int rc = nwBrkNb2(tol, b, piece.get(), &before, &after);
    NwCurvePtr kept(before);
    NwCurvePtr dropped(after);
    if (rc != 0) return erPushCode(kName, 6, "err in nwBrkNbs().");
    piece = std::move(kept);
  }
  *out = piece.release();
  return 0;
}

int uvConcat(int32_t n, const NW_CURVE* const* curves, NW_CURVE** out) {
  constexpr const char* kName = "uvConcat";
  if (n < 1) return erPushCode(kName, 1, "illegal inputs ( ncrv == 0 ).");
  if (curves == nullptr || out == nullptr) return erPushCode(kName, 2, "no curve array ??");
  if (curves[0] == nullptr) return erPushCode(kName, 3, "no curve in curve array.");
  NW_CURVE* raw = nullptr;
  if (nwCpyNbs(curves[0], &raw) != 0) return erPushCode(kName, 4, "err in nwCpyNbs().");
  NwCurvePtr joined(raw);
  for (int32_t i = 1; i < n; ++i) {
    if (curves[i] == nullptr) return erPushCode(kName, 5, "no curve in curve array.");
    NW_CURVE* next = nullptr;
    if (uvCvJoin(joined.get(), curves[i], &next) != 0) return erPushCode(kName, 6, "err in uvCvJoin().");
    joined.reset(next);
  }
  *out = joined.release();
  return 0;
}

int uvAdjustParamBySurfParamRange(const NF_SURFACE* surface, double* u, double* v) {
  if (surface == nullptr) {
    return erPushCode("uvAdjustParamBySurfParamRange", 1, "illegal inputs ( pzNbf == NULLL ).");
  }
  if (u != nullptr) *u = std::clamp(*u, surface->uknot[surface->uord - 1], surface->uknot[surface->ucpnt]);
  if (v != nullptr) *v = std::clamp(*v, surface->vknot[surface->vord - 1], surface->vknot[surface->vcpnt]);
  return 0;
}

int uvIsLinearUVCrv(const double tols[3], const NF_SURFACE* surface, const NW_CURVE* curve, int32_t* isLinear,
                    double start[3], double end[3]) {
  using namespace uv_CurveSplitJoin_cpp;
  constexpr const char* kName = "uvIsLinearUVCrv";
  if (tols == nullptr || curve == nullptr || isLinear == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( pbIsLinear == NULLL ).");
  }
  *isLinear = 1;
  const int32_t n = curve->ncpnt;
  for (int32_t i = 0; i < n; ++i) {
    double h[4];
    nwGtXYZW(curve, i, h);
    if (!(std::fabs(h[3]) >= tols[1])) return 4;
  }
  double p0[3], pn[3], d[3], dn[3];
  UvPoint(curve, 0, p0);
  UvPoint(curve, n - 1, pn);
  for (int k = 0; k < 3; ++k) d[k] = pn[k] - p0[k];
  const double length = bfVecNrm(tols[1], d, dn);
  if (!(length > tols[1])) {
    double polygon = 0.0;
    for (int32_t i = 1; i < n && *isLinear == 1; ++i) {
      double a[3], b[3];
      UvPoint(curve, i - 1, a);
      UvPoint(curve, i, b);
      polygon += gm_CalcPointDistance(a, b);
      if (polygon > tols[0]) *isLinear = 0;
    }
    if (*isLinear == 1) {
      if (start != nullptr) std::copy(pn, pn + 3, start);
      if (end != nullptr) std::copy(pn, pn + 3, end);
    }
    return 0;
  }
  for (int32_t j = 1; j + 1 < n; ++j) {
    double pj[3], foot[3], off = 0.0;
    UvPoint(curve, j, pj);
    bfVecPtL(tols[1], pj, p0, dn, foot, &off);
    if (off > kChordOffset) {
      *isLinear = 0;
      return 0;
    }
    uvAdjustParamBySurfParamRange(surface, &pj[0], &pj[1]);
    uvAdjustParamBySurfParamRange(surface, &foot[0], &foot[1]);
    double sj[3], sf[3];
    if (nfSfVect(surface, pj[0], pj[1], 0, sj, nullptr, nullptr) != 0) {
      return erPushCode(kName, 2, "error in nfSfVect()");
    }
    if (nfSfVect(surface, foot[0], foot[1], 0, sf, nullptr, nullptr) != 0) {
      return erPushCode(kName, 3, "error in nfSfVect()");
    }
    if (gm_CalcPointDistance(sj, sf) > kStraightShare * tols[2]) {
      *isLinear = 0;
      return 0;
    }
  }
  if (start != nullptr) std::copy(p0, p0 + 3, start);
  if (end != nullptr) std::copy(pn, pn + 3, end);
  return 0;
}

void st_ReplaceByLinearUVCrv(const double tols[3], const NF_SURFACE* surface, NW_CURVE** curve) {
  if (curve == nullptr || *curve == nullptr || (*curve)->ncpnt == 2) return;
  int32_t depth = 0;
  erGetNumEntry(&depth);
  int32_t isLinear = 0;
  double p0[3], pn[3];
  // A piece that cannot be judged simply stays as it is.
  if (uvIsLinearUVCrv(tols, surface, *curve, &isLinear, p0, pn) != 0 || isLinear != 1) {
    erPopTo(depth);
    return;
  }
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(2, 2, 2, 0, &raw) != 0) {
    erPopTo(depth);
    return;
  }
  const double h0[4] = {p0[0], p0[1], 0.0, 1.0};
  const double h1[4] = {pn[0], pn[1], 0.0, 1.0};
  nwStXYZW(raw, 0, h0);
  nwStXYZW(raw, 1, h1);
  const double knots[4] = {0.0, 0.0, 1.0, 1.0};
  for (int k = 0; k < 4; ++k) nw_CurveCoord_h::WriteKnot(raw, k, knots[k]);
  raw->type = 1;
  raw->clsflg = 0;
  raw->plnflg = -1;
  nwFreNbs(curve);
  *curve = raw;
}

int uvUVAlignPartTouch(int32_t n, const NW_CURVE* const* curves, int32_t* seamFlags) {
  using namespace uv_CurveSplitJoin_cpp;
  constexpr const char* kName = "uvUVAlignPartTouch";
  if (n < 1) return erPushCode(kName, 10, "curve array size zero");
  if (seamFlags == nullptr || curves == nullptr) return erPushCode(kName, 20, "no input seam flag array");
  if (n == 1) return 0;
  int32_t start = 0;
  while (start < n - 1) {
    int32_t left = -1;
    int32_t i = start;
    while (i < n && !IsU(seamFlags[i]) && !IsV(seamFlags[i])) {
      if (seamFlags[i] == 0) left = i;
      ++i;
    }
    if (i >= n) break;
    int32_t right = i;
    while (right < n && seamFlags[right] != 0) ++right;
    Counts counts;
    for (int32_t k = left + 1; k < right; ++k) counts.Add(seamFlags[k], 1);
    if (st_ModifySubsequence(n, curves, seamFlags, left, right, counts) != 0) {
      return erPushCode(kName, 30, "error in st_ModifySubsequence()");
    }
    if (right >= n) break;
    start = right;
  }
  return 0;
}

int uvUVAlin(int32_t n, NW_CURVE* const* curves, const int32_t* seamFlags, const NF_SURFACE* surface) {
  using namespace uv_CurveSplitJoin_cpp;
  constexpr const char* kName = "uvUVAlin";
  if (n < 1) return erPushCode(kName, 1, "curve array size zero ??");
  if (curves == nullptr) return erPushCode(kName, 2, "No input uv curves ?");
  if (seamFlags == nullptr) return erPushCode(kName, 3, "No input seam flag array ?");
  if (surface == nullptr) return erPushCode(kName, 4, "No input base surface ?");
  const auto onU = std::count(seamFlags, seamFlags + n, 13);
  const auto onV = std::count(seamFlags, seamFlags + n, 23);
  if ((onU == 0 && onV == 0) || onU == n || onV == n) return 0;
  if (onU > 0 && onV > 0) return erPushCode(kName, 5, "internal error.");
  std::vector<int32_t> work;
  try {
    work.assign(seamFlags, seamFlags + n);
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 6, "err in calloc of semary2[].");
  }
  // A surface closed both ways has no preferred side for a piece on its seam.
  const bool bothClosed = surface->uclsflg > 0 && surface->vclsflg > 0;
  const int rc = onU > 0 ? ResolveSeamSide(n, work, 13, bothClosed, 7) : ResolveSeamSide(n, work, 23, bothClosed, 14);
  if (rc != 0) return rc;
  const double uLo = surface->uknot[surface->uord - 1], uHi = surface->uknot[surface->ucpnt];
  const double vLo = surface->vknot[surface->vord - 1], vHi = surface->vknot[surface->vcpnt];
  for (int32_t i = 0; i < n; ++i) {
    if (curves[i] == nullptr) continue;
    switch (work[i]) {
      case 131: SetCoordinate(curves[i], 0, uLo); break;
      case 132: SetCoordinate(curves[i], 0, uHi); break;
      case 231: SetCoordinate(curves[i], 1, vLo); break;
      case 232: SetCoordinate(curves[i], 1, vHi); break;
      default: break;
    }
  }
  return 0;
}
