#include "geometry_core/uv_ParamCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsPlaneCoordinated.h"
#include "geometry_core/nf_NrmPrm.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_KnotStandard.h"
#include "geometry_core/nw_PolyCurve.h"
#include "geometry_core/nw_RecordFlag.h"
#include "geometry_core/nw_WholeCurve.h"
#include "geometry_core/uv_BoundaryCurve.h"
#include "geometry_core/uv_CalcCrvLen.h"
#include "geometry_core/uv_CurveSplitJoin.h"
#include "geometry_core/uv_CurveSettings.h"
#include "geometry_core/uv_Shared.h"
#include "geometry_core/uv_UvCurve.h"

namespace uv_ParamCurve_cpp {

constexpr const char* kName = "uvMkPCr2";
// An accuracy this many fitting tolerances away is a bad result worth a retry.
constexpr double kBadAccuracy = 100.0;
// Angle (radians) below which the two tangents at a break knot count as one: 0.1 degree.
constexpr double kSmoothAngle = 0.1 * 3.14159265358979323846 / 180.0;

/// The tolerance triple read at entry.
struct Tols {
  double pair[2];
  double fit;
};
Tols ReadTols() { return Tols{{nhGetCoincidentTol(), nhGetUnderflowTol()}, nhGetFitTol()}; }

/// Outputs of one way of making the curve.
struct Made {
  NwCurvePtr curve;
  double accuracy = 0.0, deviation = -1.0;
  int32_t pole = 0, seam = 0, converged = 1;
};

bool Finite(double x) { return std::isfinite(x); }

/// Knots and weights that are numbers; weights of magnitude at least the underflow tolerance.
bool ValidCurve(const NW_CURVE* c) {
  const double zero = nhGetUnderflowTol();
  for (int32_t i = 0; i < c->mord + c->ncpnt; ++i) {
    if (!Finite(c->knot[i])) return false;
  }
  for (int32_t i = 0; i < c->ncpnt; ++i) {
    double h[4];
    nwGtXYZW(c, i, h);
    if (!Finite(h[0]) || !Finite(h[1]) || !Finite(h[2]) || !(std::fabs(h[3]) >= zero)) return false;
  }
  return true;
}
bool ValidSurface(const NF_SURFACE* s) {
  const double zero = nhGetUnderflowTol();
  for (int32_t i = 0; i < s->uord + s->ucpnt; ++i) {
    if (!Finite(s->uknot[i])) return false;
  }
  for (int32_t i = 0; i < s->vord + s->vcpnt; ++i) {
    if (!Finite(s->vknot[i])) return false;
  }
  const std::size_t n = static_cast<std::size_t>(s->ucpnt) * static_cast<std::size_t>(s->vcpnt);
  for (std::size_t i = 0; i < n; ++i) {
    const double* h = s->cpnt + 4 * i;
    if (!Finite(h[0]) || !Finite(h[1]) || !Finite(h[2]) || !(std::fabs(h[3]) >= zero)) return false;
  }
  return true;
}
bool ValidTolerances() {
  const double values[4] = {nhGetCoincidentTol(), nhGetUnderflowTol(), nhGetFitTol(), nhGetSmallTol()};
  return std::all_of(values, values + 4, [](double x) { return Finite(x) && x > 0.0; });
}

/// (x, y, w): the reference parameter (x/w, y/w), or (x, y) for a tiny weight.
void st_SetRefParamFromEnd(const NW_CURVE* c, int32_t index) {
  double h[4];
  nwGtXYZW(c, index, h);
  const double w = h[3];
  if (w > nhGetUnderflowTol()) uvSetRefParam(h[0] / w, h[1] / w);
  else uvSetRefParam(h[0], h[1]);
}

using uv_Shared_h::RangeEnd;
using uv_Shared_h::RangeStart;

bool Closed(int32_t f) { return f == 1 || f == 2; }

int ap_CalculateRoughDistanceOnSurface(const NF_SURFACE* s, double uA, double vA, double uB, double vB,
                                       double* length) {
  constexpr const char* kOwn = "ap_CalculateRoughDistanceOnSurface";
  if (s == nullptr || length == nullptr) return erPushCode(kOwn, 1, "NULL pointer");
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  double prev[3];
  if (nfGtPtVc(tol, 0, uA, vA, s, prev, nullptr, nullptr) != 0) return erPushCode(kOwn, 11, "error in nfGtPtVc()");
  *length = 0.0;
  for (int i = 1; i <= 4; ++i) {
    double p[3];
    const double f = 0.25 * i;
    if (nfGtPtVc(tol, 0, uA + f * (uB - uA), vA + f * (vB - vA), s, p, nullptr, nullptr) != 0) {
      return erPushCode(kOwn, 12, "error in nfGtPtVc()");
    }
    *length += gm_CalcPointDistance(prev, p);
    std::copy(p, p + 3, prev);
  }
  return 0;
}

int ap_ValidateBoundaryFlag(const Tols& t, const NF_SURFACE* s, int32_t b, double refU, double refV, NW_CURVE* line,
                            int32_t* valid) {
  constexpr const char* kOwn = "ap_ValidateBoundaryFlag";
  if (s == nullptr || line == nullptr || valid == nullptr) return erPushCode(kOwn, 1, "NULL pointer");
  double h0[4], h1[4];
  nwGtXYZW(line, 0, h0);
  nwGtXYZW(line, 1, h1);
  *valid = 1;
  double p0[3], p1[3];
  if (nfGtPtVc(t.pair, 0, h0[0], h0[1], s, p0, nullptr, nullptr) != 0) return erPushCode(kOwn, 11, "error in nfGtPtVc()");
  if (nfGtPtVc(t.pair, 0, h1[0], h1[1], s, p1, nullptr, nullptr) != 0) return erPushCode(kOwn, 12, "error in nfGtPtVc()");
  const bool alongV = b == 1 || b == 2;
  if (gm_CalcPointDistance(p0, p1) < t.fit) {
    const double ref = alongV ? refV : refU;
    const double s0 = alongV ? h0[1] : h0[0], s1 = alongV ? h1[1] : h1[0];
    if (std::fabs(ref - s0) > std::fabs(ref - s1) && std::fabs(ref - s1) < 0.05 * std::fabs(s0 - s1)) {
      // The reference is at the second end of a closed edge: the line runs the other way.
      for (int k = 0; k < 2; ++k) {
        const double a = h0[k], c = h1[k];
        ac_SetCoordNotify(&line->cpnt[0 * 2 + k], &line->tracker, c);
        ac_SetCoordNotify(&line->cpnt[1 * 2 + k], &line->tracker, a);
      }
      *valid = 2;
      nwGtXYZW(line, 0, h0);
    }
  }
  const int dir = alongV ? 0 : 1;
  const double own = alongV ? h0[0] : h0[1];
  const double ref = alongV ? refU : refV;
  if (std::fabs(ref - own) <= 0.5 * (RangeEnd(s, dir) - RangeStart(s, dir))) return 0;
  if (Closed(alongV ? s->uclsflg : s->vclsflg)) {
    *valid = 0;
    return 0;
  }
  double rough = 0.0;
  const int rc = alongV ? ap_CalculateRoughDistanceOnSurface(s, refU, refV, own, refV, &rough)
                        : ap_CalculateRoughDistanceOnSurface(s, refU, refV, refU, own, &rough);
  if (rc != 0) return erPushCode(kOwn, alongV ? 21 : 22, "error in ap_CalculateRoughDistanceOnSurface()");
  if (rough > 30.0 * t.fit) *valid = 0;
  return 0;
}

int ap_DiscrepancyWithReferencePosition(const Tols& t, const NF_SURFACE* s, int32_t b, double refU, double refV,
                                        const NW_CURVE* line, int32_t* discrepant) {
  constexpr const char* kOwn = "ap_DiscrepancyWithReferencePosition";
  *discrepant = 0;
  double h0[4];
  nwGtXYZW(line, 0, h0);
  const double us = h0[0], vs = h0[1];
  const double u0 = RangeStart(s, 0), u1 = RangeEnd(s, 0), v0 = RangeStart(s, 1), v1 = RangeEnd(s, 1);
  const double pt = t.pair[0];
  const bool atPole = (std::fabs(refU - u0) < pt && (s->upolflg == 1 || s->upolflg == 3)) ||
                      (std::fabs(refU - u1) < pt && (s->upolflg == 2 || s->upolflg == 3)) ||
                      (std::fabs(refV - v0) < pt && (s->vpolflg == 1 || s->vpolflg == 3)) ||
                      (std::fabs(refV - v1) < pt && (s->vpolflg == 2 || s->vpolflg == 3));
  bool a = false;
  if (b == 1 || b == 2) {
    const bool ownPole = b == 1 ? (s->upolflg == 1 || s->upolflg == 3) : (s->upolflg == 2 || s->upolflg == 3);
    a = std::fabs(refV - vs) > 0.25 * (v1 - v0) && !Closed(s->uclsflg) && !ownPole;
  } else {
    const bool ownPole = b == 3 ? (s->vpolflg == 1 || s->vpolflg == 3) : (s->vpolflg == 2 || s->vpolflg == 3);
    a = std::fabs(refU - us) > 0.25 * (u1 - u0) && !Closed(s->vclsflg) && !ownPole;
  }
  const double away = b == 1 ? std::fabs(refU - u0) : b == 2 ? std::fabs(refU - u1) : b == 3 ? std::fabs(refV - v0)
                                                                                              : std::fabs(refV - v1);
  const double quarter = 0.25 * (b <= 2 ? u1 - u0 : v1 - v0);
  const bool bb = away > quarter && !atPole;
  if (!a && !bb) return 0;
  double p[3], q[3];
  if (nfGtPtVc(t.pair, 0, us, vs, s, p, nullptr, nullptr) != 0) return erPushCode(kOwn, 1, "error in nfGtPtVc()");
  if (nfGtPtVc(t.pair, 0, refU, refV, s, q, nullptr, nullptr) != 0) return erPushCode(kOwn, 2, "error in nfGtPtVc()");
  if (gm_CalcPointDistance(p, q) < 100.0 * pt) *discrepant = 1;
  return 0;
}

int st_MakeUvByProjectionOnPlane(const Tols& t, bool rational, bool zeroSpans, const NF_SURFACE* s, NW_CURVE* c,
                                 NwCurvePtr* out) {
  constexpr const char* kOwn = "st_MakeUvByProjectionOnPlane";
  if (s == nullptr || c == nullptr || out == nullptr) return erPushCode(kOwn, 1, "NULL pointer");
  if (s->type != 1) return 0;
  if (!zeroSpans) {
    for (int32_t i = c->mord; i <= c->ncpnt; ++i) {
      if (c->knot[i] - c->knot[i - 1] < t.pair[1]) return 0;
    }
  }
  int32_t depth = 0;
  erGetNumEntry(&depth);
  if (nwStRatF(t.pair, c) != 0) {
    erPush("ap_IsUseUvOnPlane", 1, "nwStRatF");
    erPopTo(depth);
    return 0;
  }
  if (!rational && c->ratflg == 1) return 0;
  const double tols[3] = {t.pair[0], t.pair[1], t.fit};
  NW_CURVE* raw = nullptr;
  const int rc = uvUVOnPlane(tols, s, c, &raw);
  if (rc > 0) return erPushCode(kOwn, 11, "uvUVOnPlane");
  if (rc < 0) {
    erPopTo(depth);
    return 0;
  }
  out->reset(raw);
  return 0;
}

/// Whether the curve turns smoothly at an interior break parameter.
int st_CheckContinuity(const Tols& t, const NW_CURVE* c, double tj, bool* smooth) {
  *smooth = false;
  int32_t mult = 0;
  if (const int rc = nwSchMnt(t.pair, tj, c, &mult); rc != 0) {
    erPush("st_CheckContinuity", rc, "nwSchMnt");
    return 11;
  }
  if (c->mord - mult - 2 >= 1) {
    *smooth = true;
    return 0;
  }
  double pl[3], dl[3], pr[3], dr[3];
  if (c->plcurv == nullptr) return 0;
  if (const int rc = nwGtPtVP2(t.pair, c->plcurv, tj, 1, pl, dl, nullptr); rc != 0) {
    erPush("st_CheckContinuity", rc, "nwGtPtVP2");
    return 2;
  }
  if (const int rc = nwGtPtVP2(t.pair, c->plcurv, tj, 0, pr, dr, nullptr); rc != 0) {
    erPush("st_CheckContinuity", rc, "nwGtPtVP2");
    return 3;
  }
  *smooth = gm_CalcPointDistance(pl, pr) <= t.pair[0] && bfVecAng(t.pair[1], dl, dr) <= kSmoothAngle;
  return 0;
}

int ap_BreakCurve(const Tols& t, NW_CURVE* c, double L, int32_t secondPass, std::vector<NwCurvePtr>* out) {
  constexpr const char* kOwn = "ap_BreakCurve";
  int32_t m1 = 0;
  double* raw = nullptr;
  if (const int rc = uvBkKnot(c, &m1, &raw); rc != 0) {
    erPush(kOwn, rc, "err in uvBkKnot()");
    return 9;
  }
  std::vector<double> breaks(raw, raw + m1);
  std::free(raw);
  // uvBkKnot walks the whole knot vector; the segments lie in the parameter range.
  const double a = c->knot[c->mord - 1], e = c->knot[c->ncpnt];
  std::vector<double> cuts{a};
  for (double x : breaks) {
    if (x > cuts.back() && x <= e) cuts.push_back(x);
  }
  const int32_t m = static_cast<int32_t>(cuts.size()) - 1;
  double s = cuts[0], p = cuts[0];
  bool lastShort = false;
  for (int32_t j = 1; j <= m; ++j) {
    const double tj = cuts[j];
    const bool interior = j < m;
    if (secondPass == 0 && interior) {
      bool smooth = false;
      if (const int rc = st_CheckContinuity(t, c, tj, &smooth); rc != 0) {
        erPush(kOwn, rc, "err in st_CheckContinuity()");
        return 31;
      }
      if (smooth) continue;
    }
    NW_CURVE* piece = nullptr;
    if (const int rc = uvPrtCv1(c, s, tj, &piece); rc != 0) {
      erPush(kOwn, rc, "err in uvPrtCv1()");
      return 11;
    }
    NwCurvePtr owned(piece);
    double length = 0.0;
    if (const int rc = uvCalcCrvLen(piece, &length); rc != 0) {
      erPush(kOwn, rc, "err in uvCalcCrvLen()");
      return 22;
    }
    if (length > L) {
      out->push_back(std::move(owned));
      p = s;
      s = tj;
      lastShort = false;
    } else {
      lastShort = !interior;
    }
  }
  if (out->empty()) {
    erPush(kOwn, 0, "no segment");
    return 23;
  }
  if (lastShort || s < e) {
    NW_CURVE* piece = nullptr;
    if (const int rc = uvPrtCv1(c, p, e, &piece); rc != 0) {
      erPush(kOwn, rc, "err in uvPrtCv1()");
      return 11;
    }
    out->back().reset(piece);
  }
  return 0;
}

/// Merges the summaries of the segments.
int32_t MergePole(const std::vector<int32_t>& f) {
  const auto has = [&](int32_t x) { return std::find(f.begin(), f.end(), x) != f.end(); };
  const auto one = [&](int32_t base) {
    if (has(base + 3) || (has(base + 1) && has(base + 2))) return base + 3;
    if (has(base + 1)) return base + 1;
    if (has(base + 2)) return base + 2;
    return 0;
  };
  const int32_t v = one(20);
  return v != 0 ? v : one(10);
}
int32_t MergeSeam(const std::vector<int32_t>& f) {
  const auto has = [&](int32_t x) { return std::find(f.begin(), f.end(), x) != f.end(); };
  const auto one = [&](int32_t base) {
    const bool s = has(base + 1) || has(base + 4), e = has(base + 2) || has(base + 4);
    if (s && e) return base + 4;
    if (s) return base + 1;
    if (e) return base + 2;
    return has(base + 3) ? base + 3 : 0;
  };
  const int32_t v = one(20);
  return v != 0 ? v : one(10);
}

int Report(int32_t code) {
  const char* message = "unknown error.";
  switch (code) {
    case 1: message = "next call flag not 0,1."; break;
    case 4: message = "boundary flag not 0,1,2,3,4."; break;
    case 5:
    case 6: message = "given surf. not normalized."; break;
    case 7: message = "next call with changed srf."; break;
    case 8: message = "err in uv_uvedge()."; break;
    case 9: message = "err in uv_bkknot()."; break;
    case 13: message = "err in calloc of uvcrvs[]."; break;
    case 14: message = "err in uvUVCrv2()."; break;
    case 15: message = "err in uv_concat()."; break;
    case 16: message = "err in nwStdKnt()."; break;
    case 17: message = "NULL pointer."; break;
    case 18: message = "invalid input geometry."; break;
    case 33: message = "err in uvUVAlinNotFullTouch()."; break;
    case 34: message = "err in uvUVAlin()."; break;
    case 42: message = "err in uvCalcCrvLen()."; break;
    case 43: message = "short curve"; break;
    case 44: message = "err in ap_DiscrepancyWithReferencePosition()."; break;
    case 50:
    case 51: message = "err in st_MakeUvByProjectionOnPlane()."; break;
    default: break;
  }
  return erPushCode(kName, code, message);
}

int ap_MakeParameterCurve(int32_t nextCall, NF_SURFACE* s, NW_CURVE* c, int32_t b, bool planeRat, bool planeZero,
                          int32_t secondPass, Made* out) {
  *out = Made{};
  if (s == nullptr || c == nullptr) return Report(17);
  const Tols t = ReadTols();
  const double small = nhGetSmallTol();
  double L = std::max(8.0 * t.pair[0], t.fit + std::max({t.fit, nhGetPoleTol(), nhGetSeamTol()}));
  if (nextCall != 0 && nextCall != 1) return Report(1);
  // A negative flag is refused here like any other outside 0..4.
  if (b < 0 || b > 4) return Report(4);
  if (!ValidTolerances() || !ValidCurve(c) || !ValidSurface(s)) return Report(18);
  if (nextCall == 0) {
    if (s->uknot[0] < 0.0 || s->uknot[s->uord + s->ucpnt - 1] > 1.0) return Report(5);
    if (s->vknot[0] < 0.0 || s->vknot[s->vord + s->vcpnt - 1] > 1.0) return Report(6);
  }
  UvCurveThreadState* state = uvRefCurveThreadState();
  if (state == nullptr) return Report(17);
  if (nextCall == 1 && state->refSurface != s) return Report(7);
  if (nextCall == 0) {
    state->refSurface = s;
    state->refMode = 0;
  }
  state->nextCall = nextCall;
  const auto plane = [&](int32_t code, bool* made) {
    *made = false;
    NwCurvePtr uv;
    if (st_MakeUvByProjectionOnPlane(t, planeRat, planeZero, s, c, &uv) != 0) return Report(code);
    if (uv == nullptr) return 0;
    st_SetRefParamFromEnd(uv.get(), uv->ncpnt - 1);
    out->curve = std::move(uv);
    *made = true;
    return 0;
  };
  bool made = false;
  if (uvGetUvOnPlaneFirst() != 0) {
    if (const int rc = plane(50, &made); rc != 0 || made) return rc;
  }
  if (b != 0) {
    NW_CURVE* raw = nullptr;
    if (uvUVEdge(s, c, b, &raw) != 0) return Report(8);
    NwCurvePtr line(raw);
    bool accept = true;
    if (nextCall == 1) {
      int32_t valid = 1;
      if (ap_ValidateBoundaryFlag(t, s, b, state->refU, state->refV, line.get(), &valid) != 0) return Report(42);
      if (valid == 0) return -1;
      int32_t discrepant = 0;
      if (ap_DiscrepancyWithReferencePosition(t, s, b, state->refU, state->refV, line.get(), &discrepant) != 0) {
        return Report(44);
      }
      accept = discrepant == 0;
    }
    if (accept) {
      double h[4];
      nwGtXYZW(line.get(), line->ncpnt - 1, h);
      uvSetRefParam(h[0], h[1]);
      out->curve = std::move(line);
      return 0;
    }
  }
  if (uvGetUvOnPlaneFirst() == 0) {
    if (const int rc = plane(51, &made); rc != 0 || made) return rc;
  }
  int32_t depth = 0;
  erGetNumEntry(&depth);
  if (ac_PrepareNbcPolynomial(c) != 0) erPopTo(depth);
  double length = 0.0;
  if (uvCalcCrvLen(c, &length) != 0) return Report(42);
  if (length < t.pair[0]) return Report(43);
  if (L > length) L = length - small;
  std::vector<NwCurvePtr> segments;
  try {
    if (ap_BreakCurve(t, c, L, secondPass, &segments) != 0) return Report(9);
  } catch (const std::bad_alloc&) {
    return Report(13);
  }
  for (auto& seg : segments) {
    erGetNumEntry(&depth);
    if (ac_PrepareNbcPolynomial(seg.get()) != 0) erPopTo(depth);
  }
  const int32_t n = static_cast<int32_t>(segments.size());
  std::vector<NwCurvePtr> uvs(static_cast<std::size_t>(n));
  std::vector<int32_t> poles(static_cast<std::size_t>(n), 0), seams(static_cast<std::size_t>(n), 0);
  double accuracy = 0.0, deviation = 0.0;
  for (int32_t i = 0; i < n; ++i) {
    NW_CURVE* raw = nullptr;
    double acc = 0.0, dev = 0.0;
    int32_t converged = -1;
    const int rc = uvUVCrv2(i == 0 ? 0 : 1, s, segments[i].get(), secondPass, &raw, &acc, &dev, &poles[i], &seams[i],
                            &converged);
    out->converged = converged;
    if (rc != 0) return Report(14);
    uvs[i].reset(raw);
    accuracy = std::max(accuracy, acc);
    deviation = std::max(deviation, dev);
  }
  std::vector<NW_CURVE*> pieces;
  for (auto& u : uvs) pieces.push_back(u.get());
  if (uvUVAlignPartTouch(n, pieces.data(), seams.data()) != 0) return Report(33);
  if (uvUVAlin(n, pieces.data(), seams.data(), s) != 0) return Report(34);
  NW_CURVE* joinedRaw = nullptr;
  if (uvConcat(n, pieces.data(), &joinedRaw) != 0) return Report(15);
  NW_CURVE* joined = joinedRaw;
  const double tols3[3] = {t.pair[0], t.pair[1], t.fit};
  st_ReplaceByLinearUVCrv(tols3, s, &joined);
  NwCurvePtr result(joined);
  if (nwStdKnt(t.pair, result.get()) != 0) return Report(16);
  st_SetRefParamFromEnd(result.get(), result->ncpnt - 1);
  out->curve = std::move(result);
  out->accuracy = accuracy > t.fit ? accuracy : 0.0;
  out->deviation = deviation;
  out->pole = MergePole(poles);
  out->seam = MergeSeam(seams);
  return 0;
}

int ap_MakeParameterCurveRetry(int32_t nextCall, NF_SURFACE* s, NW_CURVE* c, int32_t b, bool planeRat,
                               bool planeZero, int32_t secondPass, Made* out, bool* badAccuracy, bool* retried) {
  constexpr const char* kOwn = "ap_MakeParameterCurveRetry";
  *retried = false;
  *badAccuracy = false;
  const double F = nhGetFitTol();
  const int first = ap_MakeParameterCurve(nextCall, s, c, b, planeRat, planeZero, secondPass, out);
  if (first == 0) {
    if (out->accuracy < kBadAccuracy * F || F < nhGetSmallTol() + 1e-4) return 0;
    out->curve.reset();
    *badAccuracy = true;
    erPush(kOwn, 0, "call ap_MakeParameterCurve() again because of bad accuracy");
  } else if (first > 0 && nextCall == 0 && out->converged == 0) {
    erPush(kOwn, first, "call ap_MakeParameterCurve() again");
  } else {
    return first;
  }
  NW_CURVE* raw = nullptr;
  if (c == nullptr || nwRevNbs(c, &raw) != 0) {
    erPush(kOwn, 0, "err in nwRevNbs()");
    return first;
  }
  NwCurvePtr reversed(raw);
  Made local;
  const int again = ap_MakeParameterCurve(nextCall, s, reversed.get(), b, planeRat, planeZero, secondPass, &local);
  if (again != 0) {
    erPush(kOwn, again, "err in ap_MakeParameterCurve()");
    return *badAccuracy ? again : first;
  }
  *badAccuracy = local.accuracy >= kBadAccuracy * F;
  st_SetRefParamFromEnd(local.curve.get(), 0);
  raw = nullptr;
  if (const int rc = nwRevNbs(local.curve.get(), &raw); rc != 0) {
    erPush(kOwn, rc, "err in nwRevNbs()");
    return *badAccuracy ? rc : first;
  }
  out->curve.reset(raw);
  out->accuracy = local.accuracy;
  out->deviation = local.deviation;
  out->pole = local.pole;
  out->seam = local.seam;
  out->converged = local.converged;
  erPush(kOwn, 0, "retry of ap_MakeParameterCurve succeeded");
  *retried = true;
  return 0;
}

/// The common body of the entries.
int st_uvMkPCr2(int32_t nextCall, bool twoPasses, bool mark, NF_SURFACE* s, NW_CURVE* c, int32_t b, bool planeRat,
                bool planeZero, NW_CURVE** uvCurve, double* accuracy, double* deviation, int32_t* pole,
                int32_t* seam) {
  constexpr const char* kOwn = "st_uvMkPCr2";
  if (uvCurve == nullptr || accuracy == nullptr || deviation == nullptr || pole == nullptr || seam == nullptr) {
    return Report(17);
  }
  *uvCurve = nullptr;
  Made made;
  bool bad = false, retried = false;
  int status = ap_MakeParameterCurveRetry(nextCall, s, c, b, planeRat, planeZero, 0, &made, &bad, &retried);
  const auto give = [&](Made& m) {
    *uvCurve = m.curve.release();
    *accuracy = m.accuracy;
    *deviation = m.deviation;
    *pole = m.pole;
    *seam = m.seam;
  };
  if (twoPasses && (status > 0 || bad) && c != nullptr) {
    int32_t count = 0;
    double* knots = nullptr;
    if (const int rc = uvBkKnot(c, &count, &knots); rc != 0) {
      erPush(kOwn, rc, "uvBkKnot");
      give(made);
      return status;
    }
    std::free(knots);
    if (count > 2) {
      Made saved;
      double savedRef[2] = {0.0, 0.0};
      if (bad) {
        erPush(kOwn, 0, "call ap_MakeParameterCurveRetry() again because of bad accuracy");
        status = 0;
        if (made.curve != nullptr) {
          saved = std::move(made);
          const UvCurveThreadState* st = uvRefCurveThreadState();
          savedRef[0] = st->refU;
          savedRef[1] = st->refV;
        }
      } else {
        erPush(kOwn, status, "call ap_MakeParameterCurveRetry() again");
      }
      Made second;
      bool bad2 = false, retried2 = false;
      const int rc = ap_MakeParameterCurveRetry(nextCall, s, c, b, planeRat, planeZero, 1, &second, &bad2, &retried2);
      if (rc != 0) return rc;
      if (saved.curve != nullptr && bad2) {
        made = std::move(saved);
        uvSetRefParam(savedRef[0], savedRef[1]);
        erPush(kOwn, 0, "skip retry of ap_MakeParameterCurveRetry because of bad accuracy");
      } else {
        made = std::move(second);
        erPush(kOwn, 0, "retry of ap_MakeParameterCurveRetry succeeded");
      }
      retried = true;
      status = 0;
    }
  }
  give(made);
  if (!retried) return status;
  if (mark) return -1;
  erClear();
  return status;
}

}  // namespace uv_ParamCurve_cpp

int uvUVOnPlane(const double tols[3], const NF_SURFACE* surface, NW_CURVE* curve, NW_CURVE** uvCurve) {
  if (uvCurve == nullptr || tols == nullptr || curve == nullptr) return 5;
  if (surface == nullptr || surface->type != 1) return 1;
  double O[3], a[3], b[3];
  int32_t flag = 0;
  if (const int rc = nfIsPlaneCoordinated(tols, surface, O, a, b, &flag); rc != 0) return rc;
  if (flag == 0) return -1;
  const double aa = a[0] * a[0] + a[1] * a[1] + a[2] * a[2], bb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
  const double zero = tols[1], h = 0.5 * zero;
  std::vector<double> cp;
  for (int32_t i = 0; i < curve->ncpnt; ++i) {
    double q[4];
    nwGtXYZW(curve, i, q);
    const double w = q[3];
    const double P[3] = {w > zero ? q[0] / w : q[0], w > zero ? q[1] / w : q[1], w > zero ? q[2] / w : q[2]};
    const double d[3] = {P[0] - O[0], P[1] - O[1], P[2] - O[2]};
    const double u = (a[0] * d[0] + a[1] * d[1] + a[2] * d[2]) / aa;
    const double v = (b[0] * d[0] + b[1] * d[1] + b[2] * d[2]) / bb;
    if (u < -h || u > 1.0 + h || v < -h || v > 1.0 + h) return -1;
    if (w > zero) cp.insert(cp.end(), {u * w, v * w, 0.0, w});
    else cp.insert(cp.end(), {u, v, 0.0, w});
  }
  NW_CURVE* raw = nullptr;
  if (const int rc = nwStNURB2(curve->mord, curve->ncpnt, cp.data(), curve->knot, 2, curve->ratflg == 1 ? 1 : 0, &raw);
      rc != 0) {
    return rc;
  }
  *uvCurve = raw;
  return 0;
}

int uvMkPCr2(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t boundaryFlag, NW_CURVE** uvCurve,
             double* accuracy, int32_t* poleFlag, int32_t* seamFlag) {
  double deviation = 0.0;
  return uv_ParamCurve_cpp::st_uvMkPCr2(nextCall, true, false, surface, curve, boundaryFlag, true, true, uvCurve,
                                        accuracy, &deviation, poleFlag, seamFlag);
}

namespace uv_ParamCurve_cpp {
/// One variant: two passes (T), marking (M), rational (W), zero spans (K).
template <bool T, bool M, bool W, bool K>
int Variant(int32_t n, NF_SURFACE* s, NW_CURVE* c, int32_t b, NW_CURVE** out, double* acc, double* dev, int32_t* p,
            int32_t* q) {
  if (T) return st_uvMkPCr2(n, true, M, s, c, b, W, K, out, acc, dev, p, q);
  // One pass: only the reverse retry.
  if (out == nullptr || acc == nullptr || dev == nullptr || p == nullptr || q == nullptr) return Report(17);
  *out = nullptr;
  Made made;
  bool bad = false, retried = false;
  const int rc = ap_MakeParameterCurveRetry(n, s, c, b, W, K, 0, &made, &bad, &retried);
  *out = made.curve.release();
  *acc = made.accuracy;
  *dev = made.deviation;
  *p = made.pole;
  *q = made.seam;
  if (retried) {
    if (M) return -1;
    erClear();
  }
  return rc;
}
}  // namespace uv_ParamCurve_cpp

#define UV_VARIANT_(name, T, M, W, K)                                                                          \
  int name(int32_t n, NF_SURFACE* s, NW_CURVE* c, int32_t b, NW_CURVE** out, double* acc, double* dev, int32_t* p, \
           int32_t* q) {                                                                                          \
    return uv_ParamCurve_cpp::Variant<T, M, W, K>(n, s, c, b, out, acc, dev, p, q);                              \
  }
UV_VARIANT_(uvMkPCr2_TMWK, true, true, true, true)
UV_VARIANT_(uvMkPCr2_MWK, false, true, true, true)
UV_VARIANT_(uvMkPCr2_TMW, true, true, true, false)
UV_VARIANT_(uvMkPCr2_MW, false, true, true, false)
UV_VARIANT_(uvMkPCr2_TMK, true, true, false, true)
UV_VARIANT_(uvMkPCr2_MK, false, true, false, true)
UV_VARIANT_(uvMkPCr2_TWK, true, false, true, true)
UV_VARIANT_(uvMkPCr2_TK, true, false, false, true)
#undef UV_VARIANT_

int uvMkPCrv(NF_SURFACE* surface, NW_CURVE* curve, int32_t boundaryFlag, NW_CURVE** uvCurve, double* accuracy,
             int32_t* poleFlag, int32_t* seamFlag) {
  using namespace uv_ParamCurve_cpp;
  constexpr const char* kOwn = "uvMkPCrv";
  if (surface == nullptr) return erPushCode(kOwn, 1, "No input surface ??");
  if (curve == nullptr || uvCurve == nullptr || accuracy == nullptr || poleFlag == nullptr || seamFlag == nullptr) {
    return erPushCode(kOwn, 2, "No input curve on surface ?");
  }
  *uvCurve = nullptr;
  *accuracy = 0.0;
  *poleFlag = *seamFlag = 0;
  if (boundaryFlag < 0 || boundaryFlag > 4) return erPushCode(kOwn, 3, "boundary flag not 0,1,2,3,4.");
  if (!ValidTolerances() || !ValidCurve(curve) || !ValidSurface(surface)) {
    return erPushCode(kOwn, 2, "No input curve on surface ?");
  }
  const double F = nhGetFitTol();
  if (boundaryFlag != 0) {
    double acc = 0.0;
    if (uvUVEdg2(surface, curve, boundaryFlag, uvCurve, &acc) != 0) return erPushCode(kOwn, 4, "err in uv_uvedge().");
    *accuracy = acc > F ? acc : 0.0;
    return 0;
  }
  int32_t m = 0;
  double* raw = nullptr;
  if (uvBkKnot(curve, &m, &raw) != 0) return erPushCode(kOwn, 5, "err in uv_bkknot().");
  std::vector<double> cuts;
  const double a = curve->knot[curve->mord - 1], e = curve->knot[curve->ncpnt];
  cuts.push_back(a);
  for (int32_t i = 0; i < m; ++i) {
    if (raw[i] > cuts.back() && raw[i] <= e) cuts.push_back(raw[i]);
  }
  std::free(raw);
  std::vector<NwCurvePtr> segments;
  for (std::size_t i = 1; i < cuts.size(); ++i) {
    NW_CURVE* piece = nullptr;
    if (uvPrtCv1(curve, cuts[i - 1], cuts[i], &piece) != 0) return erPushCode(kOwn, 8, "err in uv_prtcv1().");
    NwCurvePtr owned(piece);
    int32_t degn = 0;
    if (nwCvDegn(piece, &degn) != 0) return erPushCode(kOwn, 9, "err in nf_cvdegn().");
    if (degn == 0) segments.push_back(std::move(owned));
  }
  if (segments.empty()) return erPushCode(kOwn, 10, "all segments degenerated?");
  for (std::size_t i = 1; i < segments.size(); ++i) {
    NW_CURVE* prev = segments[i - 1].get();
    NW_CURVE* next = segments[i].get();
    double end[4], start[4];
    nwGtXYZW(prev, prev->ncpnt - 1, end);
    nwGtXYZW(next, 0, start);
    if (!(std::fabs(end[3]) >= nhGetUnderflowTol())) return erPushCode(kOwn, 11, "zero of negative weight.");
    const double w = start[3];
    const double q[4] = {end[0] / end[3] * w, end[1] / end[3] * w, end[2] / end[3] * w, w};
    nwStXYZW(next, 0, q);
  }
  int32_t depth = 0;
  for (auto& seg : segments) {
    erGetNumEntry(&depth);
    if (ac_PrepareNbcPolynomial(seg.get()) != 0) erPopTo(depth);
  }
  NF_SURFACE* norm = nullptr;
  if (nfNrmPrm(surface, &norm) != 0) return erPushCode(kOwn, 16, "err in nf_nrmprm().");
  NfSurfacePtr normalised(norm);
  erGetNumEntry(&depth);
  if (ac_PrepareNbfPolynomial(norm) != 0) erPopTo(depth);
  const int32_t n = static_cast<int32_t>(segments.size());
  std::vector<NwCurvePtr> uvs(static_cast<std::size_t>(n));
  std::vector<int32_t> poles(static_cast<std::size_t>(n), 0), seams(static_cast<std::size_t>(n), 0);
  double acc = 0.0;
  for (int32_t i = 0; i < n; ++i) {
    NW_CURVE* made = nullptr;
    double a1 = 0.0, dev = 0.0;
    int32_t converged = 0;
    if (uvUVCrv2(0, norm, segments[i].get(), 1, &made, &a1, &dev, &poles[i], &seams[i], &converged) != 0) {
      return erPushCode(kOwn, 18, "err in uv_uvcrv0().");
    }
    uvs[i].reset(made);
    acc = std::max(acc, a1);
  }
  std::vector<NW_CURVE*> pieces;
  for (auto& u : uvs) pieces.push_back(u.get());
  if (uvUVAlin(n, pieces.data(), seams.data(), norm) != 0) return erPushCode(kOwn, 19, "err in uv_uvalin().");
  NW_CURVE* joined = nullptr;
  if (uvConcat(n, pieces.data(), &joined) != 0) return erPushCode(kOwn, 20, "err in uv_concat().");
  NwCurvePtr joinedOwned(joined);
  NW_CURVE* mapped = nullptr;
  if (uvInvCTP(surface, joined, &mapped) != 0) return erPushCode(kOwn, 21, "err in uv_invctp().");
  *uvCurve = mapped;
  *accuracy = acc > F ? acc : 0.0;
  *poleFlag = MergePole(poles);
  *seamFlag = MergeSeam(seams);
  return 0;
}
