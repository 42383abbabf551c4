#include "geometry_core/uv_PassPoint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_RecordFlag.h"
#include "geometry_core/uv_CheckSeam.h"
#include "geometry_core/uv_CurveSplitJoin.h"
#include "geometry_core/uv_PoleSeam.h"
#include "geometry_core/uv_Shared.h"

UvPassPointTable* uvAlcPassTable(int32_t capacity) {
  constexpr int32_t kMinCapacity = 4;
  const std::size_t n = static_cast<std::size_t>(capacity < kMinCapacity ? kMinCapacity : capacity);
  constexpr std::size_t kHeader = sizeof(UvPassPointTable);
  static_assert(kHeader % alignof(UvPassPoint) == 0, "entries must follow the header aligned");
  if (n > (std::numeric_limits<std::size_t>::max() - kHeader) / sizeof(UvPassPoint)) return nullptr;
  void* block = std::calloc(1, kHeader + n * sizeof(UvPassPoint));
  if (block == nullptr) return nullptr;
  auto* table = static_cast<UvPassPointTable*>(block);
  table->capacity = static_cast<int32_t>(n);
  table->points = reinterpret_cast<UvPassPoint*>(static_cast<char*>(block) + kHeader);
  return table;
}

namespace uv_PassPoint_cpp {

using uv_Shared_h::TablePtr;

// Steps shorter than this share of the average step only add their end point.
constexpr double kShortStepShare = 0.01;
// Below this many points a table is filled up along the chord.
constexpr int32_t kMinPoints = 4;

bool IsClosed(int32_t flag) { return flag == 1 || flag == 2; }

using uv_Shared_h::RangeEnd;
using uv_Shared_h::RangeStart;

/// A jump of a closed direction is half its range; of an open one nearly all of it.
double JumpThreshold(const NF_SURFACE* s, int dir) {
  const bool closed = IsClosed(dir == 0 ? s->uclsflg : s->vclsflg);
  return (RangeEnd(s, dir) - RangeStart(s, dir)) * (closed ? 0.5 : 0.99);
}

void ResetEntry(UvPassPoint& e, double u, double v, double dist) {
  e.u = u;
  e.v = v;
  e.dist = dist;
  e.useCount = 1;
  e.insertMark = 0;
  e.seamFlag = e.poleFlag = e.poleEdge = e.polePart = 0;
}

/// |point − S(u, v)|, or a status.
int SurfaceDistance(const NF_SURFACE* s, const double point[3], double u, double v, double* dist) {
  double q[3];
  if (nfSfVect(s, u, v, 0, q, nullptr, nullptr) != 0) return 1;
  *dist = gm_CalcPointDistance(point, q);
  return 0;
}

/// The curve's samples (t, point), before projection.
int Sample(const NW_CURVE* curve, const std::vector<double>& K, int32_t g, UvPassPointTable* table) {
  constexpr const char* kName = "uvMkPas2";
  const double pnttol = nhGetCoincidentTol();
  const int32_t S = static_cast<int32_t>(K.size()) - 1;
  UvPassPoint* p = table->points;
  int32_t count = 0;
  p[0].t = K[0];
  if (nwCvVect(curve, K[0], 0, p[0].point, nullptr) != 0) return erPushCode(kName, 21, "err in nwCvVect().");
  count = 1;
  const double h = kShortStepShare * (K[S] - K[0]) / g / S;
  const auto consider = [&](double tau, bool lastOfCurve) -> int {
    double q[3];
    if (nwCvVect(curve, tau, 0, q, nullptr) != 0) return erPushCode(kName, 22, "unknown error.");
    UvPassPoint& L = p[count - 1];
    if (gm_CalcPointDistance(q, L.point) > pnttol) {
      p[count].t = tau;
      std::copy(q, q + 3, p[count].point);
      ++count;
    } else if (lastOfCurve) {
      L.t = tau;
      std::copy(q, q + 3, L.point);
    }
    return 0;
  };
  for (int32_t s = 1; s <= S; ++s) {
    const double E = (K[s] - K[s - 1]) / g;
    if (E < h) {
      if (K[s] - p[count - 1].t > h) {
        if (const int rc = consider(K[s], s == S); rc != 0) return rc;
      } else if (s == S) {
        UvPassPoint& L = p[count - 1];
        L.t = K[s];
        if (nwCvVect(curve, K[s], 0, L.point, nullptr) != 0) return erPushCode(kName, 22, "unknown error.");
      }
      continue;
    }
    for (int32_t k = 1; k <= g; ++k) {
      const double tau = std::min(K[s], K[s - 1] + k * E);
      if (const int rc = consider(tau, s == S && k == g); rc != 0) return rc;
    }
  }
  if (count < kMinPoints) {
    const UvPassPoint first = p[0], last = p[count - 1];
    for (int32_t i = 0; i < kMinPoints; ++i) {
      const double f = i / 3.0;
      p[i] = UvPassPoint{};
      p[i].t = first.t + f * (last.t - first.t);
      for (int k = 0; k < 3; ++k) p[i].point[k] = first.point[k] + f * (last.point[k] - first.point[k]);
    }
    p[kMinPoints - 1] = UvPassPoint{};
    p[kMinPoints - 1].t = last.t;
    std::copy(last.point, last.point + 3, p[kMinPoints - 1].point);
    count = kMinPoints;
  }
  table->count = count;
  return 0;
}

/// Start value of the projection of entry j; false when there is none.
int st_AdjustRefParam(const UvPassPointTable* t, int32_t j, int32_t nextCall, double* u, double* v, bool* has) {
  const UvSurfCondition* cond = nhRefUvSurfCondition();
  const UvCurveThreadState* state = nhRefUvCurveThreadState();
  *has = false;
  if (j > 0 || nextCall == 1) {
    *u = cond->nextRefU;
    *v = cond->nextRefV;
    *has = true;
  } else if (state->nextCall != 0) {
    *u = state->refU;
    *v = state->refV;
    *has = true;
  }
  if (!*has) return 0;
  uvAdjustParamBySurfParamRange(t->surface, u, v);
  const double ur[2] = {t->uNonPolarMin, t->uNonPolarMax};
  const double vr[2] = {t->vNonPolarMin, t->vNonPolarMax};
  int32_t pole = 0;
  if (uvByPole(*u, *v, t->uPoleCond, t->vPoleCond, ur, vr, &pole) != 0) {
    erPush("ap_AdjustRefParam", 10, "unknown error.");
    return 10;
  }
  // A start inside a pole area says nothing about where the point lies.
  if (pole != 0) *has = false;
  return 0;
}

/// Second projection of entry j on a closed surface (step 3).
int st_CheckClosedSurf(UvPassPointTable* t, int32_t j, int32_t nextCall, double d, double* maxDist) {
  constexpr const char* kOwn = "ap_CheckClosedSurf";
  NF_SURFACE* s = t->surface;
  UvPassPoint* p = t->points;
  UvPassPoint& e = p[j];
  double q[3];
  if (nwCvVect(t->curve, e.t, 0, q, nullptr) != 0) return erPushCode(kOwn, 11, "nwCvVect()");
  // The global mesh projection stands in for the projection across the
  // seams; when it finds nothing, the point is treated as not found.
  double u2 = e.u, v2 = e.v, d2 = 0.0;
  int32_t depth = 0;
  erGetNumEntry(&depth);
  int32_t found = nfSfPrp0(s, q, nullptr, &u2, &v2, &d2, nullptr) > 0 ? 0 : 1;
  if (found == 0) {
    erPopTo(depth);
    if (nextCall != 0) return 0;
    if (uvCnvtUV(0, q, s, &u2, &v2, &d2) > 0) return erPushCode(kOwn, 12, "nfMdPrpClSf()");
    found = 2;
  } else if (d2 > d) {
    double ug = e.u, vg = e.v, dg = 0.0;
    if (uvCnvtUV(0, q, s, &ug, &vg, &dg) > 0) return 14;
    if (dg < d2) {
      u2 = ug;
      v2 = vg;
      d2 = dg;
    }
  }
  const double ju = JumpThreshold(s, 0), jv = JumpThreshold(s, 1);
  int32_t uMode = 2, vMode = 2, mode = found;
  if (j > 0) {
    uMode = std::fabs(p[j - 1].u - u2) >= ju ? 1 : 2;
    vMode = std::fabs(p[j - 1].v - v2) >= jv ? 1 : 2;
    mode = uMode == 1 || vMode == 1 ? 1 : 2;
  }
  if (!(d2 < e.dist - nhGetCoincidentTol() / 1000.0) || j == 0) return 0;
  if (nhRefUvCurveThreadState()->nextCall == 0 && j < t->count - 1) {
    double gap = 0.0;
    int32_t restored = 0;
    if (ap_RecoverResults(t, j - 1, u2, v2, uMode, vMode, ju, jv, mode == 1 ? 1 : 0, &gap, &restored) != 0) {
      return 14;
    }
    *maxDist = gap;
    if (restored == 0) ResetEntry(e, u2, v2, d2);
    return 0;
  }
  if (mode == 1) {
    for (int dir = 0; dir < 2; ++dir) {
      if ((dir == 0 ? uMode : vMode) != 1) continue;
      const double lo = RangeStart(s, dir), hi = RangeEnd(s, dir), mid = 0.5 * (lo + hi);
      const double prev = dir == 0 ? p[j - 1].u : p[j - 1].v;
      double& cand = dir == 0 ? u2 : v2;
      if (prev < mid && cand > mid) cand = lo;
      else if (prev > mid && cand < mid) cand = hi;
    }
    if (SurfaceDistance(s, e.point, u2, v2, &d2) != 0) return 14;
    if (d2 < e.dist) ResetEntry(e, u2, v2, d2);
    return 0;
  }
  ResetEntry(e, u2, v2, d2);
  return 0;
}

/// The first point of a curve that continues a loop keeps the previous end
/// when both name the same surface point.
void st_ValidateFirstPointOfLoop(UvPassPointTable* t, UvPassPoint& e) {
  UvCurveThreadState* state = nhRefUvCurveThreadState();
  const double zero = nhGetUnderflowTol();
  if (!(std::fabs(e.u - state->refU) >= zero || std::fabs(e.v - state->refV) >= zero)) return;
  int32_t depth = 0;
  erGetNumEntry(&depth);
  double u = e.u, v = e.v;
  uvAdjustParamBySurfParamRange(t->surface, &u, &v);
  uvAdjustParamBySurfParamRange(t->surface, &state->refU, &state->refV);
  double a[3], b[3];
  if (nfSfVect(t->surface, u, v, 0, a, nullptr, nullptr) != 0) {
    erPush("ap_ValidateFirstPointOfLoop", 1, "nfSfVect()");
    erPopTo(depth);
    return;
  }
  if (nfSfVect(t->surface, state->refU, state->refV, 0, b, nullptr, nullptr) != 0) {
    erPush("ap_ValidateFirstPointOfLoop", 2, "nfSfVect()");
    erPopTo(depth);
    return;
  }
  if (gm_CalcPointDistance(a, b) < nhGetFitTol()) {
    e.u = state->refU;
    e.v = state->refV;
    e.dist = gm_CalcPointDistance(e.point, b);
  }
}

/// Projects every entry with continuation (the second half of uvMkPas2).
int Project(UvPassPointTable* t, int32_t nextCall, double* maxDist) {
  constexpr const char* kName = "uvMkPas2";
  NF_SURFACE* s = t->surface;
  UvSurfCondition* cond = nhRefUvSurfCondition();
  const UvCurveThreadState* state = nhRefUvCurveThreadState();
  double d = nhGetFitTol();
  for (int32_t j = 0; j < t->count; ++j) {
    UvPassPoint& e = t->points[j];
    double u = 0.0, v = 0.0;
    bool hasStart = false;
    if (st_AdjustRefParam(t, j, nextCall, &u, &v, &hasStart) != 0) return erPushCode(kName, 10, "err in uv_bypole().");
    double dist = std::numeric_limits<double>::infinity();
    int32_t depth = 0;
    erGetNumEntry(&depth);
    int rc = hasStart ? uvCnvtUV(1, e.point, s, &u, &v, &dist) : 1;
    if (rc > 0) {
      const double failedDist = dist;
      if (hasStart) erPopTo(depth);
      rc = uvCnvtUV(0, e.point, s, &u, &v, &dist);
      if (rc > 0) return erPushCode(kName, 13, "err in uv_cnvtuv().");
      if (hasStart && j > 0 && failedDist > dist) {
        double gap = 0.0;
        int32_t before = 0;
        erGetNumEntry(&before);
        if (ap_RecoverResults(t, j - 1, u, v, 0, 0, JumpThreshold(s, 0), JumpThreshold(s, 1), 0, &gap, nullptr) == 0) {
          *maxDist = gap;
          if (d > nhGetFitTol()) d = std::min(d, gap);
        } else {
          erPopTo(before);
        }
      }
    }
    ResetEntry(e, u, v, dist);
    if (dist > d && hasStart && state->refMode == 0) {
      if (st_CheckClosedSurf(t, j, nextCall, d, maxDist) != 0) return erPushCode(kName, 14, "unknown error.");
    }
    if (j == 0 && nextCall == 0 && state->nextCall != 0) st_ValidateFirstPointOfLoop(t, e);
    *maxDist = std::max(*maxDist, e.dist);
    cond->nextRefU = e.u;
    cond->nextRefV = e.v;
    d = std::max(d, e.dist);
  }
  return 0;
}

}  // namespace uv_PassPoint_cpp

void uvSetNextRefParam(double u, double v) {
  UvSurfCondition* cond = nhRefUvSurfCondition();
  if (cond == nullptr) return;
  cond->nextRefU = u;
  cond->nextRefV = v;
}

int uvMkPas2(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t spanFlag, int32_t multiplier,
             UvPassPointTable** out, double* maxDist) {
  using namespace uv_PassPoint_cpp;
  constexpr const char* kName = "uvMkPas2";
  if (nextCall != 0 && nextCall != 1) return erPushCode(kName, 1, "next call flag not 0,1.");
  if (surface == nullptr) return erPushCode(kName, 2, "No input suface ??");
  if (curve == nullptr || out == nullptr || maxDist == nullptr) return erPushCode(kName, 3, "No input curve on surface ?");
  if (nhRefUvSurfCondition() == nullptr || nhRefUvCurveThreadState() == nullptr) {
    return erPushCode(kName, 7, "err in calloc of pass0.");
  }
  const int32_t nknot = curve->mord + curve->ncpnt;
  std::vector<double> K;
  try {
    K.reserve(static_cast<std::size_t>(nknot));
  } catch (const std::bad_alloc&) {
    return erPushCode(kName, 5, "err in calloc of knttab[].");
  }
  for (int32_t i = 0; i < nknot; ++i) {
    if (!std::isfinite(curve->knot[i])) return erPushCode(kName, 6, "given curve degenerated ??");
  }
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  int32_t depth = 0;
  erGetNumEntry(&depth);
  if (nwStRatF(tol, curve) != 0) erPopTo(depth);
  std::int64_t c = std::max(curve->mord + 1, 4);
  if (curve->ratflg == 1) c *= 4;
  if (multiplier >= 2) c *= multiplier;
  const std::int64_t g = c - 1;
  const double tau = nhGetParamTol();
  K.push_back(curve->knot[0]);
  if (spanFlag != 0) {
    for (int32_t i = 1; i < nknot; ++i) {
      if (curve->knot[i] - K.back() > tau) K.push_back(curve->knot[i]);
    }
    if (K.size() < 2) return erPushCode(kName, 6, "given curve degenerated ??");
  } else {
    K.push_back(curve->knot[nknot - 1]);
  }
  const std::int64_t S = static_cast<std::int64_t>(K.size()) - 1;
  // The caller's multiplier sizes the table: refuse what cannot be held.
  constexpr std::int64_t kMaxEntries = std::int64_t{1} << 24;
  if (g > kMaxEntries || S * g + 1 > kMaxEntries) return erPushCode(kName, 7, "err in calloc of pass0.");
  TablePtr table(uvAlcPassTable(static_cast<int32_t>(S * g + 1)));
  if (table == nullptr) return erPushCode(kName, 7, "err in calloc of pass0.");
  UvSurfCondition* cond = nhRefUvSurfCondition();
  if (nextCall == 0) {
    double ur[2], vr[2], us[2], vs[2];
    if (uvArctic(surface, nhGetPoleTol(), &cond->uPoleCond, &cond->vPoleCond, ur, vr) != 0) {
      return erPushCode(kName, 8, "err in uv_arctic().");
    }
    if (uvCkSeam(surface, nhGetSeamTol(), &cond->uSeam, &cond->vSeam, us, vs) != 0) {
      return erPushCode(kName, 9, "err in uv_ckseam().");
    }
    cond->uNonPolarMin = ur[0];
    cond->uNonPolarMax = ur[1];
    cond->vNonPolarMin = vr[0];
    cond->vNonPolarMax = vr[1];
    cond->uSeamMin = us[0];
    cond->uSeamMax = us[1];
    cond->vSeamMin = vs[0];
    cond->vSeamMax = vs[1];
  }
  UvPassPointTable* t = table.get();
  t->surface = surface;
  t->curve = curve;
  t->uPoleCond = cond->uPoleCond;
  t->vPoleCond = cond->vPoleCond;
  t->uNonPolarMin = cond->uNonPolarMin;
  t->uNonPolarMax = cond->uNonPolarMax;
  t->vNonPolarMin = cond->vNonPolarMin;
  t->vNonPolarMax = cond->vNonPolarMax;
  t->uSeam = cond->uSeam;
  t->vSeam = cond->vSeam;
  t->uSeamMin = cond->uSeamMin;
  t->uSeamMax = cond->uSeamMax;
  t->vSeamMin = cond->vSeamMin;
  t->vSeamMax = cond->vSeamMax;
  if (const int rc = Sample(curve, K, static_cast<int32_t>(g), t); rc != 0) return rc;
  if (const int rc = Project(t, nextCall, maxDist); rc != 0) return rc;
  *out = table.release();
  return 0;
}

int ap_RecoverResults(UvPassPointTable* table, int32_t last, double u, double v, int32_t uMode, int32_t vMode,
                      double uJump, double vJump, int32_t allowRestore, double* maxGap, int32_t* restored) {
  using namespace uv_PassPoint_cpp;
  constexpr const char* kName = "ap_RecoverResults";
  if (table == nullptr || maxGap == nullptr) return erPushCode(kName, 1, "NULL input");
  *maxGap = -1.0;
  if (restored != nullptr) *restored = 0;
  if (last >= table->count) last = table->count - 1;
  NF_SURFACE* s = table->surface;
  const bool closedU = IsClosed(s->uclsflg), closedV = IsClosed(s->vclsflg);
  UvPassPoint* p = table->points;
  for (int32_t k = 0; k <= last; ++k) p[k].savedDist = -1.0;
  const bool sameModes = (uMode == 2 && vMode == 2) || (uMode == 0 && vMode == 0);
  double su = u, sv = v;
  int32_t worsened = 0;
  for (int32_t k = last; k >= 0; --k) {
    UvPassPoint& e = p[k];
    double nu = su, nv = sv, nd = 0.0;
    if (uvCnvtUV(1, e.point, s, &nu, &nv, &nd) > 0) return erPushCode(kName, 11, "uvCnvtUV2()");
    if (sameModes && nd > e.dist) break;
    bool reset = false;
    if (closedU && uMode == 2 && std::fabs(nu - e.u) > uJump) {
      su = e.u;
      reset = true;
    }
    if (closedV && vMode == 2 && std::fabs(nv - e.v) > vJump) {
      sv = e.v;
      reset = true;
    }
    if (reset) {
      nu = su;
      nv = sv;
      if (uvCnvtUV(1, e.point, s, &nu, &nv, &nd) > 0) return erPushCode(kName, 11, "uvCnvtUV2()");
    }
    if (nd > 2.0 * e.dist) ++worsened;
    e.savedU = e.u;
    e.savedV = e.v;
    e.savedDist = e.dist;
    ResetEntry(e, nu, nv, nd);
    *maxGap = std::max(*maxGap, nd);
    su = nu;
    sv = nv;
  }
  if (allowRestore != 0 && last > 0 && worsened > (last + 1) / 2) {
    for (int32_t k = 0; k <= last; ++k) {
      if (p[k].savedDist == -1.0) continue;
      ResetEntry(p[k], p[k].savedU, p[k].savedV, p[k].savedDist);
    }
    if (restored != nullptr) *restored = 1;
  }
  *maxGap = -1.0;
  for (int32_t k = 0; k <= last; ++k) *maxGap = std::max(*maxGap, p[k].dist);
  if (*maxGap < 0.0) return erPushCode(kName, 2, "maximum gap was not calculated");
  return 0;
}

int uvClPpGp(const UvPassPointTable* table, double* maxGap) {
  constexpr const char* kName = "uvClPpGp";
  if (table == nullptr || maxGap == nullptr || table->curve == nullptr) {
    return erPushCode(kName, 1, " NULL pointer ( maxgapp) ");
  }
  double gap = -1e16;
  for (int32_t i = 0; i < table->count; ++i) {
    const UvPassPoint& e = table->points[i];
    double a[3], b[3];
    if (nwCvVect(table->curve, e.t, 0, a, nullptr) != 0) {
      erPush("ap_CheckGap", 2, " Error in nwCvVect. ");
      return erPushCode(kName, 2, " Error in ap_CheckGap. ");
    }
    if (nfSfVect(table->surface, e.u, e.v, 0, b, nullptr, nullptr) != 0) {
      erPush("ap_CheckGap", 3, " Error in nfSfVect. ");
      return erPushCode(kName, 2, " Error in ap_CheckGap. ");
    }
    gap = std::max(gap, gm_CalcPointDistance(a, b));
  }
  *maxGap = gap;
  return 0;
}
