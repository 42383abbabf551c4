#include "geometry_core/uv_UvCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_RecordFlag.h"
#include "geometry_core/uv_AccuracyCheck.h"
#include "geometry_core/uv_CurveSettings.h"
#include "geometry_core/uv_PoleFlags.h"
#include "geometry_core/uv_PoleSeam.h"
#include "geometry_core/uv_Shared.h"
#include "geometry_core/uv_UvFit.h"

namespace uv_UvCurve_cpp {

using uv_Shared_h::TablePtr;

// The division bound never exceeds this.
constexpr std::int64_t kMaxDivisions = 10000;
// Iteration limits above this double the division bound.
constexpr int32_t kLongRefinement = 30;
// Ratio of neighbouring UV gaps that marks an inserted point as having landed
// on another sheet of a self-intersecting surface.
constexpr double kSheetJump = 9.0;

void CopyHeader(const UvPassPointTable* from, UvPassPointTable* to) {
  UvPassPoint* points = to->points;
  const int32_t capacity = to->capacity;
  const int32_t count = to->count;
  *to = *from;
  to->points = points;
  to->capacity = capacity;
  to->count = count;
  to->straightLine = 0;
}

double UvDistance(const UvPassPoint& a, const UvPassPoint& b) { return std::hypot(a.u - b.u, a.v - b.v); }

int st_CalculateMidPoint(const UvPassPointTable* t, int32_t j, double x, double* tm, double* um, double* vm,
                         double* dm) {
  constexpr const char* kName = "st_CalculateMidPoint";
  const UvPassPoint& a = t->points[j];
  const UvPassPoint& b = t->points[j + 1];
  NF_SURFACE* s = t->surface;
  *tm = 0.5 * (a.t + b.t);
  double su = a.u, sv = a.v;
  const double ur[2] = {t->uNonPolarMin, t->uNonPolarMax}, vr[2] = {t->vNonPolarMin, t->vNonPolarMax};
  int32_t pole = 0;
  if (uvByPole(su, sv, t->uPoleCond, t->vPoleCond, ur, vr, &pole) != 0) return erPushCode(kName, 1, "uvByPole");
  if (pole < 0 || pole > 4) return erPushCode(kName, 2, "wrong pole flag");
  if (pole != 0) {
    int32_t large = 0;
    ap_IsLargePoleArea(s, pole, ur, vr, &large);
    const double uv[2] = {su, sv};
    if (large != 0 && uvUpdatePoleFlagWithLargePoleArea(s, uv, &pole) != 0) {
      return erPushCode(kName, 3, "uvUpdatePoleFlagWithLargePoleArea");
    }
  }
  double p[3];
  if (nwCvVect(t->curve, *tm, 0, p, nullptr) != 0) return erPushCode(kName, 6, "uvCnvtUV");
  double u = 0.0, v = 0.0, d = 0.0;
  if (pole != 0) {
    if (uvCnvtUV(0, p, s, &u, &v, &d) > 0) return erPushCode(kName, 6, "uvCnvtUV");
  } else {
    const double us[2] = {t->uSeamMin, t->uSeamMax}, vs[2] = {t->vSeamMin, t->vSeamMax};
    int32_t side = 0;
    if (uvBySeam(su, sv, t->uSeam, t->vSeam, us, vs, &side) != 0) return erPushCode(kName, 4, "uvBySeam");
    if (side != 0 && uvTuvTry(*tm, t->curve, s, a.u, a.v, side, &su, &sv) != 0) return 5;
    u = 0.5 * (su + b.u);
    v = 0.5 * (sv + b.v);
    if (uvCnvtUV(1, p, s, &u, &v, &d) > 0) return erPushCode(kName, 6, "uvCnvtUV");
    if (d > x) {
      double gu = u, gv = v, gd = 0.0;
      if (uvCnvtUV(0, p, s, &gu, &gv, &gd) > 0) return erPushCode(kName, 14, "uvCnvtUV");
      if (gd < d) {
        u = gu;
        v = gv;
        d = gd;
      }
    }
  }
  *um = u;
  *vm = v;
  *dm = d;
  return 0;
}

int st_IsCoincidentUv(const NF_SURFACE* s, const double a[2], const double b[2], bool* same) {
  constexpr const char* kName = "st_IsCoincidentUv";
  *same = std::hypot(a[0] - b[0], a[1] - b[1]) < nhGetParamTol();
  if (*same) return 0;
  double pa[3], pb[3], pm[3];
  if (nfSfVect(s, a[0], a[1], 0, pa, nullptr, nullptr) != 0) return erPushCode(kName, 1, "nfSfVect");
  if (nfSfVect(s, b[0], b[1], 0, pb, nullptr, nullptr) != 0) return erPushCode(kName, 2, "ax_sfvect");
  const double tol = nhGetCoincidentTol();
  if (gm_CalcPointDistance(pa, pb) > tol) return 0;
  if (nfSfVect(s, 0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1]), 0, pm, nullptr, nullptr) != 0) {
    return erPushCode(kName, 3, "nfSfVect");
  }
  *same = gm_CalcPointDistance(pm, pa) <= tol && gm_CalcPointDistance(pm, pb) <= tol;
  return 0;
}

/// A new (u, v) for entry e, continued from prev; −1 when it coincides with the old one.
int st_UpdateUvParam(const UvPassPointTable* t, const UvPassPoint& e, const double prev[2], double out[3]) {
  double u = prev[0], v = prev[1], d = 0.0;
  if (uvCnvtUV(1, e.point, t->surface, &u, &v, &d) > 0) return erPushCode("st_UpdateUvParam", 1, "uvCnvtUV");
  out[0] = u;
  out[1] = v;
  out[2] = d;
  const double old[2] = {e.u, e.v};
  bool same = false;
  int32_t depth = 0;
  erGetNumEntry(&depth);
  if (st_IsCoincidentUv(t->surface, out, old, &same) != 0) {
    erPopTo(depth);
    same = std::hypot(out[0] - old[0], out[1] - old[1]) < nhGetParamTol();
  }
  return same ? -1 : 0;
}

/// Walks from entry d (forward, or backward from d − 1) re-projecting until a
/// point coincides with its old one; accepted runs are written back.
int st_CalculateNewUvPoints(UvPassPointTable* t, int32_t d, bool* changed) {
  UvPassPoint* p = t->points;
  const int32_t n = t->count;
  std::vector<double> work;
  const auto walk = [&](int32_t from, int32_t step, const double start[2], int32_t code, int32_t* end,
                        bool* stopped) -> int {
    double prev[2] = {start[0], start[1]};
    work.clear();
    *stopped = false;
    int32_t k = from;
    for (; k >= 0 && k < n; k += step) {
      double r[3];
      const int rc = st_UpdateUvParam(t, p[k], prev, r);
      if (rc > 0) return erPushCode("st_CalculateNewUvPoints", code, "st_UpdateUvParam");
      if (rc < 0) {
        *stopped = true;
        break;
      }
      work.insert(work.end(), r, r + 3);
      prev[0] = r[0];
      prev[1] = r[1];
    }
    *end = k;
    return 0;
  };
  const auto gain = [&](int32_t from, int32_t step) {
    double sum = 0.0;
    for (std::size_t i = 0; i < work.size() / 3; ++i) sum += p[from + step * static_cast<int32_t>(i)].dist - work[3 * i + 2];
    return sum;
  };
  const auto apply = [&](int32_t from, int32_t step) {
    for (std::size_t i = 0; i < work.size() / 3; ++i) {
      UvPassPoint& e = p[from + step * static_cast<int32_t>(i)];
      e.u = work[3 * i];
      e.v = work[3 * i + 1];
      e.dist = work[3 * i + 2];
    }
    *changed = *changed || !work.empty();
  };
  const double start[2] = {d > 0 ? p[d - 1].u : p[d].u, d > 0 ? p[d - 1].v : p[d].v};
  int32_t end = 0;
  bool stopped = false;
  if (const int rc = walk(d, 1, start, 1, &end, &stopped); rc != 0) return rc;
  if (!work.empty() && gain(d, 1) > 0.0) {
    apply(d, 1);
    return end;
  }
  if (d < 1) return d + 1;
  const double back[2] = {p[d].u, p[d].v};
  if (const int rc = walk(d - 1, -1, back, 2, &end, &stopped); rc != 0) return rc;
  if (stopped && end > 0 && !work.empty() && gain(d - 1, -1) > 0.0) apply(d - 1, -1);
  return d + 1;
}

int st_RecalcPointsForSelfIntSurface(UvPassPointTable* t, double* maxDist) {
  UvPassPoint* p = t->points;
  const int32_t n = t->count;
  if (n < 3) return 0;
  bool changed = false;
  for (int32_t c = 1; c + 1 < n; ++c) {
    if (p[c].insertMark != -1) continue;
    const double g = UvDistance(p[c], p[c - 1]), h = UvDistance(p[c], p[c + 1]);
    int32_t d = -1;
    if (h > kSheetJump * g) d = c + 1;
    else if (g > kSheetJump * h) d = c;
    if (d < 0) continue;
    const int next = st_CalculateNewUvPoints(t, d, &changed);
    if (next < 0 || next > n) return erPushCode("st_RecalcPointsForSelfIntSurface", 20, "st_CalculateNewUvPoints");
    c = std::max(c, next - 1);
  }
  if (changed) {
    *maxDist = 0.0;
    for (int32_t i = 0; i < n; ++i) *maxDist = std::max(*maxDist, p[i].dist);
  }
  return 0;
}

/// Interior knot values of order − 1 multiplicity: the joints where the
/// fitted curve may keep a corner.
int32_t CountJoints(const NW_CURVE* c) {
  const int32_t q = c->mord;
  const double zero = nhGetUnderflowTol();
  int32_t joints = 0;
  int32_t i = q - 1;
  const int32_t last = c->ncpnt - 1;
  while (i <= last) {
    int32_t j = i;
    while (j + 1 <= last && std::fabs(c->knot[j + 1] - c->knot[i]) <= zero) ++j;
    const bool interior = i > q - 1 || c->knot[i] - c->knot[q - 1] > zero;
    if (interior && j - i + 1 == q - 1) ++joints;
    i = j + 1;
  }
  return joints;
}

/// The outputs of one st_uvUVCrv2 call.
struct Result {
  NwCurvePtr curve;
  double accuracy = 0.0, deviation = 0.0;
  int32_t pole = 0, seam = 0, converged = -1;
};

int st_uvUVCrv2(int32_t nextCall, NF_SURFACE* s, NW_CURVE* curve, int32_t secondPass, int32_t method, Result* r) {
  constexpr const char* kName = "uvUVCrv2";
  *r = Result{};
  if (nextCall < 0 || nextCall > 1) return erPushCode(kName, 11, "next flag not 0, 1.");
  if (s == nullptr) return erPushCode(kName, 1, "No input NURBS surface ??");
  if (curve == nullptr) return erPushCode(kName, 2, "No input curve on suface.??");
  const double ftol = nhGetFitTol();
  const int32_t* settings = nhRefUvCurveSetting();
  const int32_t maxIterations = settings != nullptr ? settings[0] : 15;
  const int32_t sizeCheck = settings != nullptr ? settings[1] : 5;
  const UvCurveThreadState* state = nhRefUvCurveThreadState();
  const int32_t storedNext = state != nullptr ? state->nextCall : 0;
  double D = -1.0;
  const auto fail = [&](int32_t code, const char* message, bool stopped) {
    r->converged = stopped ? 0 : -1;
    r->accuracy = stopped && D > ftol ? D : 0.0;
    r->curve.reset();
    return erPushCode(kName, code, message);
  };
  UvPassPointTable* raw = nullptr;
  if (uvMkPas2(nextCall, s, curve, secondPass, -1, &raw, &D) != 0) return fail(3, "err in uvMkPas2().", false);
  TablePtr P(raw);
  r->deviation = D;
  int32_t bound = 0;
  if (ap_GetMaxDiv(curve, s, P.get(), secondPass, &bound) != 0) return fail(12, "err in ap_GetMaxDiv().", false);
  const auto widen = [&](std::int64_t b) {
    if (curve->ratflg == 1) b *= 2;
    if (maxIterations > kLongRefinement) b *= 2;
    return b;
  };
  std::int64_t B = widen(bound);
  int32_t it = 0, J = 0, tight = 1, loose = 0, i = 0, j = 0;
  for (;;) {
    UvPassPointTable* flagged = nullptr;
    int32_t pole = 0, seam = 0;
    int rc = uvPtDetm(P.get(), &flagged, &pole, &seam);
    if (rc < 0 && it == 0 && curve->ratflg != 1) {
      raw = nullptr;
      if (uvMkPas2(nextCall, s, curve, secondPass, 4, &raw, &D) != 0) return fail(3, "err in uvMkPas2().", false);
      P.reset(raw);
      r->deviation = D;
      if (ap_GetMaxDiv(curve, s, P.get(), secondPass, &bound) != 0) return fail(12, "err in ap_GetMaxDiv().", false);
      B = widen(2 * static_cast<std::int64_t>(bound));
      rc = uvPtDetm(P.get(), &flagged, &pole, &seam);
    }
    if (rc < 0) return fail(20, "need more sample points", false);
    if (rc > 0) return fail(21, "err in uvPtDetm().", false);
    TablePtr F(flagged);
    if (pole == 0 && seam == 0) {
      if (ap_SetCodeLength(P.get(), method) != 0) return fail(23, "err in ap_SetCodeLength().", false);
    } else {
      double G = 0.0;
      if (uvClPpGp(F.get(), &G) != 0) return fail(22, "err in uvClPpGp().", false);
      D = std::max(D, G);
      r->deviation = std::max(r->deviation, G);
      for (int32_t k = 0; k < P->count; ++k) P->points[k].fitParam = P->points[k].t;
      tight = 0;
    }
    if (ap_SetCodeLength(F.get(), method) != 0) return fail(24, "err in ap_SetCodeLength().", false);
    NW_CURVE* fitted = nullptr;
    if (uvMkNbs2(F.get(), &fitted) != 0) return fail(5, "err in uvMkNbs2().", false);
    NwCurvePtr U(fitted);
    if (U == nullptr) {
      erPush("ap_CountKnotWithMultiplicityOfCurveDegree", 1, "NULL input");
      return fail(13, "unknown error.", false);
    }
    const int32_t joints = CountJoints(U.get());
    if (joints > 0 && joints != J) {
      for (int32_t k = 0; k < P->count; ++k) P->points[k].insertMark = 0;
    }
    int32_t depth = 0;
    erGetNumEntry(&depth);
    if (ac_PrepareNbcPolynomial(U.get()) != 0) erPopTo(depth);
    int32_t stopAtFirst = 0;
    if (it > sizeCheck && (U->ncpnt > B || P->count > B)) stopAtFirst = 1;
    else stopAtFirst = it > maxIterations ? 1 : 0;
    int32_t failures = 0, kind = 0;
    double gap = 0.0;
    if (uvChkApx(curve, s, P.get(), F.get(), U.get(), 1.001 * std::max(D, ftol), secondPass, storedNext, nextCall,
                 stopAtFirst, tight, loose, &failures, &kind, &gap) != 0) {
      return fail(6, "err in uvChkApx().", false);
    }
    r->deviation = std::max(r->deviation, gap);
    if (failures == 0) {
      r->accuracy = D > ftol ? D : 0.0;
      double end[4];
      nwGtXYZW(U.get(), U->ncpnt - 1, end);
      uvSetRefParam(end[0] / end[3], end[1] / end[3]);
      r->curve = std::move(U);
      r->pole = pole;
      r->seam = seam;
      r->converged = 1;
      return 0;
    }
    ++it;
    if (stopAtFirst != 0) return fail(7, "too many subdivision.", true);
    loose = 0;
    if (kind == 0) {
      i = j = 0;
    } else {
      ++i;
      j = kind == 2 ? j + 1 : 0;
    }
    if (ftol < 50.0 * nhGetCoincidentTol() && kind == 2 && failures <= 2 &&
        (j == 2 || (it == 4 && i == 4) || (it > 4 && i >= 2))) {
      loose = 1;
    }
    if (j == 3 || (it == 5 && i == 5) || (it > 5 && i >= 3)) {
      return fail(25, "3d-uv3d discrepancy is not reducing", true);
    }
    UvPassPointTable* refined = nullptr;
    if (uvCpPass(P.get(), &refined, &D) != 0) return fail(8, "err in uvCpPass().", false);
    r->deviation = std::max(r->deviation, D);
    P.reset(refined);
    J = joints;
  }
}

}  // namespace uv_UvCurve_cpp

int ap_GetMaxDiv(const NW_CURVE* curve, NF_SURFACE* surface, const UvPassPointTable* table, int32_t secondPass,
                 int32_t* bound) {
  constexpr const char* kName = "ap_GetMaxDiv";
  if (table == nullptr || surface == nullptr || bound == nullptr || curve == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  // Pole spans from freshly determined pole flags; the stored flags are put back.
  const int32_t savedU = surface->upolflg, savedV = surface->vpolflg;
  bool uFirst = false, uLast = false, vFirst = false, vLast = false;
  {
    const double tols[2] = {nhGetFitTol(), nhGetSmallTol()};
    surface->upolflg = -1;
    surface->vpolflg = -1;
    int32_t depth = 0;
    erGetNumEntry(&depth);
    if (nfStPolF(tols, surface) == 0) {
      uFirst = surface->upolflg == 1 || surface->upolflg == 3;
      uLast = surface->upolflg == 2 || surface->upolflg == 3;
      vFirst = surface->vpolflg == 1 || surface->vpolflg == 3;
      vLast = surface->vpolflg == 2 || surface->vpolflg == 3;
    } else {
      erPopTo(depth);
    }
    nhTrackedSet(&surface->tracker, &surface->upolflg, savedU);
    nhTrackedSet(&surface->tracker, &surface->vpolflg, savedV);
  }
  const double tols[2] = {nhGetCoincidentTol(), nhGetSmallTol()};
  int32_t iu0 = 0, iv0 = 0, du = 0, dv = 0, poles = 0;
  for (int32_t k = 0; k < table->count; ++k) {
    int32_t iu = 0, iv = 0;
    if (nfGetIs(tols, 0, table->points[k].u, table->points[k].v, &iu, &iv, surface) != 0) {
      return erPushCode(kName, k == 0 ? 2 : 3, "err in nfGetIs()");
    }
    if (k == 0) {
      iu0 = iu;
      iv0 = iv;
    }
    du = std::max(du, std::abs(iu - iu0));
    dv = std::max(dv, std::abs(iv - iv0));
    if ((uFirst && iu == surface->uord - 1) || (uLast && iu == surface->ucpnt - 1)) ++poles;
    if ((vFirst && iv == surface->vord - 1) || (vLast && iv == surface->vcpnt - 1)) ++poles;
  }
  // In 64 bits and saturated: orders, counts and spans multiply quickly.
  const auto sat = [](std::int64_t x) { return std::min<std::int64_t>(x, std::int64_t{1} << 40); };
  const std::int64_t du1 = std::max(du, 1), dv1 = std::max(dv, 1);
  std::int64_t B = std::min<std::int64_t>(std::int64_t{surface->uord} * du1 + std::int64_t{surface->vord} * dv1,
                                          std::int64_t{surface->ucpnt} + surface->vcpnt);
  B = sat(B * (curve->ratflg == 1 ? 4 * curve->mord : curve->mord));
  if (surface->uord == 2 && surface->vord == 2 && surface->type != 1) B = sat(8 * (du1 + dv1) * B);
  if (secondPass == 0) B = sat(B * curve->ncpnt);
  if (poles > 0) B = sat(4 * B);
  *bound = static_cast<int32_t>(std::min(B, uv_UvCurve_cpp::kMaxDivisions));
  return 0;
}

int ap_SetCodeLength(UvPassPointTable* table, int32_t method) {
  constexpr const char* kName = "ap_SetCodeLength";
  if (table == nullptr) return erPushCode(kName, 1, "NULL input ( pass0 ) ");
  UvPassPoint* p = table->points;
  const int32_t n = table->count;
  if (n < 1) return 0;
  const double zero = nhGetUnderflowTol(), s = nhGetSmallTol();
  p[0].fitParam = 0.0;
  for (int32_t i = 1; i < n; ++i) {
    double c = 0.0;
    if (method == 1) {
      double a[3], b[3];
      if (nfSfVect(table->surface, p[i - 1].u, p[i - 1].v, 0, a, nullptr, nullptr) != 0) {
        return erPushCode(kName, 11, "Error in nfSfVect()");
      }
      if (nfSfVect(table->surface, p[i].u, p[i].v, 0, b, nullptr, nullptr) != 0) {
        return erPushCode(kName, 12, "Error in nfSfVect()");
      }
      c = gm_CalcPointDistance(a, b);
    } else {
      c = std::hypot(p[i].u - p[i - 1].u, p[i].v - p[i - 1].v);
    }
    p[i].fitParam = p[i - 1].fitParam + std::max(2.0 * zero, c);
  }
  if (n == 1) {
    p[0].fitParam = p[0].t;
    return 0;
  }
  const double t0 = p[0].t, t1 = p[n - 1].t, total = p[n - 1].fitParam;
  bool spaced = false;
  if (total >= s && t1 - t0 >= (n - 1) * s) {
    for (int32_t i = 1; i < n - 1; ++i) p[i].fitParam = t0 + p[i].fitParam / total * (t1 - t0);
    p[0].fitParam = t0;
    p[n - 1].fitParam = t1;
    for (int32_t i = 1; i < n - 1; ++i) p[i].fitParam = std::max(p[i].fitParam, p[i - 1].fitParam + 1.01 * s);
    for (int32_t i = n - 2; i >= 1; --i) p[i].fitParam = std::min(p[i].fitParam, p[i + 1].fitParam - 1.01 * s);
    spaced = true;
    for (int32_t i = 1; i < n && spaced; ++i) spaced = p[i].fitParam - p[i - 1].fitParam >= s;
  }
  if (!spaced) {
    for (int32_t i = 0; i < n - 1; ++i) p[i].fitParam = t0 + i * (t1 - t0) / (n - 1);
    p[n - 1].fitParam = t1;
  }
  return 0;
}

int uvCpPass(const UvPassPointTable* table, UvPassPointTable** out, double* maxDist) {
  using namespace uv_UvCurve_cpp;
  constexpr const char* kName = "uvCpPass";
  if (table == nullptr || out == nullptr || maxDist == nullptr) return erPushCode(kName, 1, "No input passing pnts tab.?");
  const UvPassPoint* p = table->points;
  const int32_t n = table->count;
  // Sized by what is written: one entry per point and one per unsettled
  // interval, whatever useCount says.
  std::int64_t size = n;
  for (int32_t j = 0; j + 1 < n; ++j) size += p[j].insertMark != 1 ? 1 : 0;
  if (size > std::numeric_limits<int32_t>::max()) return erPushCode(kName, 2, "err in calloc of pass1.");
  TablePtr q(uvAlcPassTable(static_cast<int32_t>(size)));
  if (q == nullptr) return erPushCode(kName, 2, "err in calloc of pass1.");
  CopyHeader(table, q.get());
  double x = std::max(*maxDist, nhGetFitTol());
  int32_t k = 0;
  UvPassPoint* e = q->points;
  for (int32_t j = 0; j < n; ++j) {
    UvPassPoint& c = e[k++];
    c = UvPassPoint{};
    c.t = p[j].t;
    c.u = p[j].u;
    c.v = p[j].v;
    c.dist = p[j].dist;
    // The 3D point is kept: the self-intersection pass projects it again.
    std::copy(p[j].point, p[j].point + 3, c.point);
    c.useCount = 1;
    c.insertMark = j + 1 < n && p[j].insertMark == 1 ? 1 : 0;
    if (j + 1 == n || p[j].insertMark == 1) continue;
    UvPassPoint& m = e[k++];
    m = UvPassPoint{};
    if (st_CalculateMidPoint(table, j, x, &m.t, &m.u, &m.v, &m.dist) != 0) {
      return erPushCode(kName, 10, "err in st_CalculateMidPoint()");
    }
    m.useCount = 1;
    m.insertMark = -1;
    if (table->curve != nullptr) nwCvVect(table->curve, m.t, 0, m.point, nullptr);
    *maxDist = std::max(*maxDist, m.dist);
    x = std::max(x, m.dist);
  }
  q->count = k;
  if (uvGetRecalcSelfInt() != 0) {
    if (st_RecalcPointsForSelfIntSurface(q.get(), maxDist) != 0) {
      return erPushCode(kName, 20, "err in st_RecalcPointsForSelfIntSurface()");
    }
  }
  for (int32_t i = 0; i < k; ++i) {
    if (e[i].insertMark != -1) continue;
    e[i].insertMark = 0;
    for (int32_t m = std::max(0, i - 2); m <= std::min(k - 1, i + 2); ++m) {
      if (e[m].insertMark == 1) e[m].insertMark = 0;
    }
  }
  *out = q.release();
  return 0;
}

int uvUVCrv2(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t secondPass, NW_CURVE** uvCurve,
             double* accuracy, double* deviation, int32_t* poleSummary, int32_t* seamSummary, int32_t* converged) {
  using namespace uv_UvCurve_cpp;
  constexpr const char* kName = "uvUVCrv2";
  if (uvCurve == nullptr || accuracy == nullptr || deviation == nullptr || poleSummary == nullptr ||
      seamSummary == nullptr || converged == nullptr) {
    return erPushCode(kName, 1, "st_uvUVCrv2");
  }
  const auto give = [&](Result& r) {
    *uvCurve = r.curve.release();
    *accuracy = r.accuracy;
    *deviation = r.deviation;
    *poleSummary = r.pole;
    *seamSummary = r.seam;
    *converged = r.converged;
  };
  const int32_t method = uvGetParamMethod();
  Result r;
  const int rc = st_uvUVCrv2(nextCall, surface, curve, secondPass, method, &r);
  if (rc == 0) {
    give(r);
    return 0;
  }
  if (uvGetTryOtherMethod() == 0) {
    give(r);
    return erPushCode(kName, 1, "st_uvUVCrv2");
  }
  erPush(kName, rc, "st_uvUVCrv2(try another parametarization method)");
  const int again = st_uvUVCrv2(nextCall, surface, curve, secondPass, 1 - method, &r);
  give(r);
  if (again == 0) return 0;
  return erPushCode(kName, 2, "st_uvUVCrv2 (another parametarization method)");
}
