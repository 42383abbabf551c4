#include "geometry_core/uv_PointParams.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_StatPt.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/uv_CheckSeam.h"
#include "geometry_core/uv_PassPoint.h"
#include "geometry_core/uv_PoleFlags.h"
#include "geometry_core/uv_PoleSeam.h"
#include "geometry_core/uv_Shared.h"

namespace uv_PointParams_cpp {

constexpr const char* kName = "uvMkPar3";

using uv_Shared_h::RangeEnd;
using uv_Shared_h::RangeStart;
using uv_Shared_h::TablePtr;

int ap_CalcFootPointOnBoundary(NF_SURFACE* s, int32_t b, double startU, double startV, const double P[3],
                               const UvPassPointTable* t, double* maxDist, double* u, double* v, double foot[3],
                               double* dist) {
  constexpr const char* kOwn = "ap_CalcFootPointOnBoundary";
  if (t == nullptr || maxDist == nullptr) return erPushCode(kOwn, 1, "NULL input for I/O data");
  if (u == nullptr || v == nullptr || foot == nullptr || dist == nullptr) {
    return erPushCode(kOwn, 2, "NULL input for output pointer");
  }
  NW_CURVE* raw = nullptr;
  if (nfEdgeCv(s, b, &raw, nullptr) != 0 || raw == nullptr) return erPushCode(kOwn, 11, "nfEdgeCv()");
  NwCurvePtr edge(raw);
  const bool alongV = b == 1 || b == 2;
  const double t0 = alongV ? startV : startU;
  double tau = t0;
  int32_t endflg = 0;
  if ((alongV && t->vSeam == 1) || (!alongV && t->uSeam == 1)) {
    if (nwCvPrp0(edge.get(), P, foot, &tau, dist, &endflg) > 0) return erPushCode(kOwn, 12, "nwCvPrp0()");
  } else {
    if (nwCvPrp1(edge.get(), P, t0, foot, &tau, dist, &endflg) > 0) return erPushCode(kOwn, 13, "nwCvPrp1()");
    if (*dist > *maxDist) {
      double f2[3], t2 = tau, d2 = 0.0;
      if (nwCvPrp0(edge.get(), P, f2, &t2, &d2, &endflg) > 0) return erPushCode(kOwn, 14, "nwCvPrp0()");
      if (d2 < *dist) {
        std::copy(f2, f2 + 3, foot);
        tau = t2;
        *dist = d2;
      }
      *maxDist = std::max(*maxDist, *dist);
    }
  }
  *u = b == 1 ? RangeStart(s, 0) : b == 2 ? RangeEnd(s, 0) : tau;
  *v = b == 3 ? RangeStart(s, 1) : b == 4 ? RangeEnd(s, 1) : tau;
  return 0;
}

int32_t CombinePole(int32_t a, int32_t b, bool* ok) {
  *ok = true;
  if (a == 0) return b;
  if (b == 0) return a;
  if ((a / 10) != (b / 10)) {
    *ok = false;
    return 0;
  }
  return a == b ? a : (a / 10) * 10 + 3;
}

int32_t CombineSeam(int32_t a, int32_t b, bool* ok) {
  *ok = true;
  if (a == b && (a == 11 || a == 12 || a == 21 || a == 22)) return a;
  if ((a == 11 && b == 12) || (a == 12 && b == 11)) return 14;
  if ((a == 21 && b == 22) || (a == 22 && b == 21)) return 24;
  *ok = false;
  return 0;
}

}  // namespace uv_PointParams_cpp

void uvSetPointSetRefParam(double u, double v) {
  UvPointSetState* st = nhRefUvPointSetState();
  if (st == nullptr) return;
  st->u = u;
  st->v = v;
}

int uvMkPar3(int32_t nextCall, NF_SURFACE* surface, int32_t boundary, int32_t count, const double* points,
             double* surfacePoints, double* params, double* maxDist, int32_t* poleSummary, int32_t* seamSummary) {
  using namespace uv_PointParams_cpp;
  if (nextCall != 0 && nextCall != 1) return erPushCode(kName, 1, "next flag not 0, 1.");
  if (surface == nullptr || surfacePoints == nullptr || params == nullptr || maxDist == nullptr ||
      poleSummary == nullptr || seamSummary == nullptr) {
    return erPushCode(kName, 2, "No input NURBS surface ??");
  }
  if (boundary < 0 || boundary > 4) return erPushCode(kName, 3, "boundary flag not 0 - 4.");
  if (count < 1 || points == nullptr) return erPushCode(kName, 4, "no. of input points zero.");
  for (int32_t i = 0; i < 3 * count; ++i) {
    if (!std::isfinite(points[i])) return erPushCode(kName, 4, "no. of input points zero.");
  }
  std::fill(surfacePoints, surfacePoints + 3 * count, 0.0);
  std::fill(params, params + 3 * count, 0.0);
  *maxDist = 0.0;
  *poleSummary = *seamSummary = 0;
  UvPointSetState* state = nhRefUvPointSetState();
  if (state == nullptr) return erPushCode(kName, 9, "err in calloc of pass0.");
  if (nextCall == 1 && state->surface != surface) return erPushCode(kName, 5, "surf. not same as previous.");
  if (nextCall == 0) {
    state->surface = surface;
    for (int32_t b = 1; b <= 4; ++b) {
      NW_CURVE* edge = nullptr;
      if (nfEdgeCv(surface, b, &edge, nullptr) != 0) return erPushCode(kName, 6, "err in nf_edgecv().");
      nwFreNbs(&edge);
    }
  }
  int32_t uPole = 0, vPole = 0, uSeam = 0, vSeam = 0;
  double ur[2], vr[2], us[2], vs[2];
  if (uvArctic(surface, nhGetPoleTol(), &uPole, &vPole, ur, vr) != 0) return erPushCode(kName, 7, "err in uv_arctic().");
  if (uvCkSeam(surface, nhGetSeamTol(), &uSeam, &vSeam, us, vs) != 0) return erPushCode(kName, 8, "err in uv_ckseam().");
  // Two points on a surface with a pole: two more on the chord keep the pole stage informed.
  const bool four = count == 2 && (uPole != 0 || vPole != 0);
  std::vector<double> work(points, points + 3 * count);
  if (four) {
    const double* a = points;
    const double* b = points + 3;
    work.clear();
    for (double f : {0.0, 0.35, 0.65, 1.0}) {
      for (int k = 0; k < 3; ++k) work.push_back(a[k] + f * (b[k] - a[k]));
    }
  }
  const int32_t n = static_cast<int32_t>(work.size() / 3);
  TablePtr table(uvAlcPassTable(n));
  if (table == nullptr) return erPushCode(kName, 9, "err in calloc of pass0.");
  UvPassPointTable* t = table.get();
  t->surface = surface;
  t->count = n;
  t->uPoleCond = uPole;
  t->vPoleCond = vPole;
  t->uNonPolarMin = ur[0];
  t->uNonPolarMax = ur[1];
  t->vNonPolarMin = vr[0];
  t->vNonPolarMax = vr[1];
  t->uSeam = uSeam;
  t->vSeam = vSeam;
  t->uSeamMin = us[0];
  t->uSeamMax = us[1];
  t->vSeamMin = vs[0];
  t->vSeamMax = vs[1];
  const double fit = nhGetFitTol(), small = nhGetSmallTol();
  double W = 10.0 * fit;
  double U = state->u, V = state->v;
  for (int32_t j = 0; j < n; ++j) {
    const double* P = work.data() + 3 * j;
    UvPassPoint& e = t->points[j];
    double foot[3], u = U, v = V, d = 0.0;
    double statFoot[3], su = 0.0, sv = 0.0, sd = 0.0;
    const bool firstOfChain = j == 0 && nextCall == 0;
    if (firstOfChain) {
      if (nfStatPt_usingCache(surface, P, statFoot, &su, &sv, &sd) != 0) return erPushCode(kName, 10, "err in nf_statpt().");
      U = su;
      V = sv;
    }
    if (j == 0) {
      int32_t flag = 0;
      if (uvByPole(U, V, uPole, vPole, ur, vr, &flag) != 0) return erPushCode(kName, 11, "err in uv_bypole().");
      if (uvBySeam(U, V, uSeam, vSeam, us, vs, &flag) != 0) return erPushCode(kName, 12, "err in uv_byseam().");
    }
    if (boundary == 0) {
      if (nfSfPrp1(surface, P, U, V, foot, &u, &v, &d, nullptr) > 0) return erPushCode(kName, 16, "err in nf_sfprp1().");
      if (firstOfChain && d > sd) {
        std::copy(statFoot, statFoot + 3, foot);
        u = su;
        v = sv;
        d = sd;
      }
      if (j > 0 && d > W) {
        // Another sheet of a closed surface: the global projection decides.
        double f2[3], u2 = u, v2 = v, d2 = 0.0;
        if (nfSfPrp0(surface, P, f2, &u2, &v2, &d2, nullptr) > 0) return erPushCode(kName, 98, "unknown error.");
        if (d2 < d - small) {
          std::copy(f2, f2 + 3, foot);
          u = u2;
          v = v2;
          d = d2;
          double worst = 0.0;
          double bu = u, bv = v;
          for (int32_t k = j - 1; k >= 0; --k) {
            UvPassPoint& q = t->points[k];
            double fk[3], uk = bu, vk = bv, dk = 0.0;
            if (nfSfPrp1(surface, work.data() + 3 * k, bu, bv, fk, &uk, &vk, &dk, nullptr) != 0) {
              erPush("ap_RecoverResults", 11, "nfSfPrp1()");
              return erPushCode(kName, 41, "unknown error.");
            }
            if (!(dk < q.dist)) break;
            int32_t flag = 0;
            if (uvBySeam(uk, vk, uSeam, vSeam, us, vs, &flag) != 0) {
              erPush("ap_RecoverResults", 18, "uvBySeam()");
              return erPushCode(kName, 41, "unknown error.");
            }
            std::copy(fk, fk + 3, q.point);
            q.u = uk;
            q.v = vk;
            q.dist = dk;
            q.seamFlag = flag;
            worst = std::max(worst, dk);
            bu = uk;
            bv = vk;
          }
          if (worst > 0.0 && worst < W) W = std::max(worst, fit);
        }
      }
      W = std::max(W, d);
    } else if (ap_CalcFootPointOnBoundary(surface, boundary, U, V, P, t, &W, &u, &v, foot, &d) != 0) {
      return erPushCode(kName, 13, "err in nf_edgecv().");
    }
    int32_t pole = 0, seam = 0;
    if (uvByPole(u, v, uPole, vPole, ur, vr, &pole) != 0) return erPushCode(kName, 17, "err in uv_bypole().");
    if (uvBySeam(u, v, uSeam, vSeam, us, vs, &seam) != 0) return erPushCode(kName, 18, "err in uv_byseam().");
    std::copy(foot, foot + 3, e.point);
    e.u = u;
    e.v = v;
    e.dist = d;
    e.useCount = 1;
    e.seamFlag = seam;
    U = u;
    V = v;
  }
  // Pole and seam stage, in two parts when the chain leaves and re-enters a seam margin.
  TablePtr result;
  const auto detm = [](UvPassPointTable* part, TablePtr* out, int32_t* p, int32_t* s) {
    UvPassPointTable* raw = nullptr;
    const int rc = uvPtDetm(part, &raw, p, s);
    out->reset(raw);
    return rc;
  };
  int32_t M = -1;
  if (n > 4 && t->points[0].seamFlag != 0 && t->points[n - 1].seamFlag != 0) {
    for (int32_t k = 1; k < n - 1 && M < 0; ++k) {
      if (t->points[k].seamFlag == 0) M = k;
    }
  }
  if (M >= 0) {
    if (M + 1 >= n || t->points[M + 1].seamFlag != 0) return erPushCode(kName, 22, "can't decide side of seam.");
    TablePtr a(uvAlcPassTable(M + 1)), b(uvAlcPassTable(n - M - 1));
    if (a == nullptr) return erPushCode(kName, 19, "err in calloc of pass11.");
    if (b == nullptr) return erPushCode(kName, 21, "err in calloc of pass22.");
    for (UvPassPointTable* part : {a.get(), b.get()}) {
      UvPassPoint* pts = part->points;
      const int32_t cap = part->capacity;
      *part = *t;
      part->points = pts;
      part->capacity = cap;
    }
    a->count = M + 1;
    b->count = n - M - 1;
    std::copy(t->points, t->points + M + 1, a->points);
    std::copy(t->points + M + 1, t->points + n, b->points);
    TablePtr ra, rb;
    int32_t pa = 0, sa = 0, pb = 0, sb = 0;
    if (detm(a.get(), &ra, &pa, &sa) != 0) return erPushCode(kName, 24, "err in uv_ptdetm().");
    if (detm(b.get(), &rb, &pb, &sb) != 0) return erPushCode(kName, 25, "err in uv_ptdetm().");
    bool ok = true;
    *poleSummary = CombinePole(pa, pb, &ok);
    if (!ok) return erPushCode(kName, 26, "unknown pole touch cond.");
    *seamSummary = CombineSeam(sa, sb, &ok);
    if (!ok) return erPushCode(kName, 27, "unknown seam touch cond.");
    result.reset(uvAlcPassTable(ra->count + rb->count));
    if (result == nullptr) return erPushCode(kName, 28, "err in calloc of pass1.");
    result->count = ra->count + rb->count;
    std::copy(ra->points, ra->points + ra->count, result->points);
    std::copy(rb->points, rb->points + rb->count, result->points + ra->count);
  } else if (detm(t, &result, poleSummary, seamSummary) != 0) {
    return erPushCode(kName, 23, "err in uv_ptdetm().");
  }
  int32_t written = 0;
  int32_t real = 0;
  for (int32_t k = 0; k < result->count; ++k) {
    const UvPassPoint& e = result->points[k];
    if (e.poleEdge == 1 || e.poleEdge == 2) continue;
    const bool keep = !four || real == 0 || real == 3;
    ++real;
    *maxDist = std::max(*maxDist, e.dist);
    if (!keep || written >= count) continue;
    std::copy(e.point, e.point + 3, surfacePoints + 3 * written);
    params[3 * written] = e.u;
    params[3 * written + 1] = e.v;
    params[3 * written + 2] = 0.0;
    ++written;
  }
  if (written > 0) {
    state->u = params[3 * (written - 1)];
    state->v = params[3 * (written - 1) + 1];
  }
  return 0;
}
