// Crossings of two parameter-space curves of one surface, each indexed by a
// lazily refined binary tree of parameter segments that callers may keep.
#include "geometry_core/it_UvUv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "geometry_core/bf_Box.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_CurveBox.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_RecordFlag.h"

namespace it_UvUv_cpp {
constexpr int32_t kInitialPairs = 500;

/// The growable or fixed result array of one itUvUv2 call.
struct Result {
  double* pairs;
  int32_t capacity;
  int32_t count;
  bool growable;
};

void FreeSeg(UVSeg* seg) {
  if (seg == nullptr) return;
  for (UVSeg*& c : seg->child) {
    FreeSeg(c);
    delete c;
    c = nullptr;
  }
}

/// Control points of curve as Cartesian (u, v); false on a weight below wtol.
bool CartesianPoints(const NW_CURVE* curve, double wtol, std::vector<double>* uv) {
  std::vector<double> raw(static_cast<std::size_t>(curve->ncpnt) * 4);
  if (nwGetDbl(curve, raw.data(), nullptr) != 0) return false;
  uv->resize(static_cast<std::size_t>(curve->ncpnt) * 2);
  for (int32_t i = 0; i < curve->ncpnt; ++i) {
    const double w = raw[4 * i + 3];
    if (std::fabs(w) < wtol) return false;
    (*uv)[2 * i] = raw[4 * i] / w;
    (*uv)[2 * i + 1] = raw[4 * i + 1] / w;
  }
  return true;
}

int st_SetUVSegWithChild(const double tol[2], const NW_CURVE* curve, UVSeg* seg) {
  std::vector<double> uv;
  if (!CartesianPoints(curve, tol[1], &uv)) return 1;
  seg->startParam = curve->knot[curve->mord - 1];
  seg->endParam = curve->knot[curve->ncpnt];
  const std::size_t last = 2 * static_cast<std::size_t>(curve->ncpnt - 1);
  seg->startPnt[0] = uv[0];
  seg->startPnt[1] = uv[1];
  seg->startPnt[2] = 0.0;
  seg->endPnt[0] = uv[last];
  seg->endPnt[1] = uv[last + 1];
  seg->endPnt[2] = 0.0;
  seg->state = -1;
  seg->child[0] = seg->child[1] = nullptr;
  return 0;
}

/// Collects the points that describe the stretch [a, b]: the control points
/// of a two-point curve, of the Bezier form of a high-order curve, or the
/// Bezier points of each span piece of a curve of order 4 or less.
int CollectStretchPoints(const double tol[2], const NW_CURVE* curve, NW_CURVE** refined, double a, double b,
                         std::vector<double>* pts) {
  const double undflw = tol[1];
  pts->clear();
  if (curve->ncpnt == 2) return CartesianPoints(curve, undflw, pts) ? 0 : 1;
  const int32_t mord = curve->mord;
  if (mord > 4) {
    const NW_CURVE* work = *refined != nullptr ? *refined : curve;
    // a, b and the knots between them get multiplicity order - 1: the stretch
    // is then a chain of Bezier pieces whose control points bound it.
    std::vector<double> params;
    std::vector<int32_t> counts;
    std::vector<double> cand{a};
    for (int32_t k = mord; k < work->ncpnt; ++k)
      if (work->knot[k] > a + undflw && work->knot[k] < b - undflw &&
          (cand.empty() || work->knot[k] > cand.back() + undflw))
        cand.push_back(work->knot[k]);
    cand.push_back(b);
    for (double t : cand) {
      int32_t mult = 0;
      if (nwSchMnt(tol, t, work, &mult) != 0) return 1;
      if (mult < mord - 1) {
        params.push_back(t);
        counts.push_back(mord - 1 - mult);
      }
    }
    if (!params.empty()) {
      NW_CURVE* next = nullptr;
      if (nwInsNts3(tol, static_cast<int32_t>(params.size()), params.data(), counts.data(), work, &next) != 0)
        return 1;
      nwFreNbs(refined);
      *refined = next;
      work = next;
    }
    std::vector<double> all;
    if (!CartesianPoints(work, undflw, &all)) return 1;
    for (int32_t i = 0; i < work->ncpnt; ++i)
      if (work->knot[i + 1] >= a - undflw && work->knot[i + mord - 1] <= b + undflw) {
        pts->push_back(all[2 * i]);
        pts->push_back(all[2 * i + 1]);
      }
    return 0;
  }
  for (int32_t s = mord - 1; s < curve->ncpnt; ++s) {
    const double h = std::max(a, curve->knot[s]);
    const double g = std::min(b, curve->knot[s + 1]);
    if (g - h < undflw) continue;
    double ph[3], dh[3], pg[3], dg[3];
    if (nwGtPtVc(tol, 1, h, curve, ph, dh, nullptr) != 0) return 1;
    if (nwGtPtVc(tol, 1, g, curve, pg, dg, nullptr) != 0) return 1;
    const double delta = mord > 1 ? (g - h) / (mord - 1) : 0.0;
    const double bez[8] = {ph[0], ph[1], ph[0] + delta * dh[0], ph[1] + delta * dh[1],
                           pg[0] - delta * dg[0], pg[1] - delta * dg[1], pg[0], pg[1]};
    pts->insert(pts->end(), bez, bez + 8);
  }
  return 0;
}

/// Classifies the stretch [a, b] of curve: *state 1 straight within 10 x the
/// parameter tolerance of its chord, else 0; box (may be null) of its points
/// widened by the parameter tolerance. Status 0 or 1.
int st_CheckUVSegLinear(const double tol[2], const double parTol[2], const NW_CURVE* curve, NW_CURVE** refined,
                        double a, double b, const double sp[3], const double ep[3], int32_t* state, double* box) {
  std::vector<double> pts;
  if (CollectStretchPoints(tol, curve, refined, a, b, &pts) != 0 || pts.empty()) return 1;
  *state = 1;
  double lo[2] = {1e16, 1e16}, hi[2] = {-1e16, -1e16};
  const std::size_t n = pts.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const double p[3] = {pts[2 * i], pts[2 * i + 1], 0.0};
    lo[0] = std::min(lo[0], p[0]);
    lo[1] = std::min(lo[1], p[1]);
    hi[0] = std::max(hi[0], p[0]);
    hi[1] = std::max(hi[1], p[1]);
    if (*state == 1 && i != 0 && i + 1 != n) {
      const double rect[6] = {p[0] - 10 * parTol[0], p[1] - 10 * parTol[1], -1.0,
                              p[0] + 10 * parTol[0], p[1] + 10 * parTol[1], 1.0};
      if (bfBoxSegOverlap(tol[1], rect, sp, ep) == 0) {
        *state = 0;
        if (box == nullptr) return 0;
      }
    }
  }
  if (box != nullptr) {
    box[0] = lo[0] - parTol[0];
    box[1] = lo[1] - parTol[1];
    box[2] = hi[0] + parTol[0];
    box[3] = hi[1] + parTol[1];
  }
  return 0;
}

double Cross2(const double a[2], const double b[2]) { return a[0] * b[1] - a[1] * b[0]; }

/// Distance of p from the line through l along d (d not null).
double PointLineDist2D(const double p[2], const double l[2], const double d[2]) {
  const double len = std::hypot(d[0], d[1]);
  const double w[2] = {p[0] - l[0], p[1] - l[1]};
  return len > 0.0 ? std::fabs(Cross2(d, w)) / len : std::hypot(w[0], w[1]);
}

/// Intersection of chords a0-a1 and b0-b1: *kind 1 crossing (fractions and
/// point), 0 none, -1 overlap (overlap mode only).
void st_ItLineSegs2D(int32_t overlapMode, const double a0[3], const double a1[3], const double b0[3],
                     const double b1[3], double slack1, double slack2, const double tol[2], double* s, double* t,
                     double pnt[3], int32_t* kind) {
  const double pnttol = tol[0], undflw = tol[1];
  const double da[2] = {a1[0] - a0[0], a1[1] - a0[1]};
  const double db[2] = {b1[0] - b0[0], b1[1] - b0[1]};
  const double la = std::hypot(da[0], da[1]), lb = std::hypot(db[0], db[1]);
  bool parallel = false;
  if (overlapMode != 0 && la > undflw && lb > undflw) {
    double ua[2], ub[2];
    bfVecNrm2D(undflw, da, ua);
    bfVecNrm2D(undflw, db, ub);
    parallel = std::fabs(Cross2(ua, ub)) <= 1e-5;
  }
  const double denom = Cross2(da, db);
  *kind = 0;
  if (parallel || std::fabs(denom) <= undflw) {
    if (overlapMode != 0 && la >= pnttol && lb >= pnttol && PointLineDist2D(b0, a0, da) <= pnttol &&
        PointLineDist2D(b1, a0, da) <= pnttol) {
      const double f0 = ((b0[0] - a0[0]) * da[0] + (b0[1] - a0[1]) * da[1]) / (la * la);
      const double f1 = ((b1[0] - a0[0]) * da[0] + (b1[1] - a0[1]) * da[1]) / (la * la);
      if ((f0 >= 0.0 && f0 <= 1.0) || (f1 >= 0.0 && f1 <= 1.0)) *kind = -1;
    }
    return;
  }
  const double w[2] = {b0[0] - a0[0], b0[1] - a0[1]};
  const double fs = Cross2(w, db) / denom;
  const double ft = Cross2(w, da) / denom;
  if (fs < -slack1 || fs > 1.0 + slack1 || ft < -slack2 || ft > 1.0 + slack2) return;
  *kind = 1;
  *s = std::clamp(fs, 0.0, 1.0);
  *t = std::clamp(ft, 0.0, 1.0);
  pnt[0] = a0[0] + *s * da[0];
  pnt[1] = a0[1] + *s * da[1];
  pnt[2] = 0.0;
}

/// Newton iteration on C1(s1) = C2(s2) inside the nodes' ranges.
void st_RefineUVIntPnt(const double tol[2], const NW_CURVE* c1, double r1a, double r1b, const NW_CURVE* c2,
                       double r2a, double r2b, double* s1, double* s2, double pnt[3]) {
  const double undflw = tol[1];
  double h = 0.0, g = 0.0;
  for (int it = 0; it < 20; ++it) {
    if (std::fabs(h) > 0.2 * (r1b - r1a) || std::fabs(g) > 0.2 * (r2b - r2a)) return;
    double f = 1.0;
    if (*s1 + h > r1b) f = std::min(f, (r1b - *s1) / h);
    if (*s1 + h < r1a) f = std::min(f, (r1a - *s1) / h);
    if (*s2 + g > r2b) f = std::min(f, (r2b - *s2) / g);
    if (*s2 + g < r2a) f = std::min(f, (r2a - *s2) / g);
    if (it > 0 && f <= undflw) return;
    *s1 = std::clamp(*s1 + f * h, r1a, r1b);
    *s2 = std::clamp(*s2 + f * g, r2a, r2b);
    double p1[3], t1[3], p2[3], t2[3];
    if (nwGtPtVc(tol, 1, *s1, c1, p1, t1, nullptr) != 0 || nwGtPtVc(tol, 1, *s2, c2, p2, t2, nullptr) != 0) return;
    pnt[0] = p1[0];
    pnt[1] = p1[1];
    pnt[2] = 0.0;
    const double d = t1[0] * t2[1] - t1[1] * t2[0];
    if (std::fabs(d) <= undflw) return;
    // C1 + h T1 = C2 + g T2
    const double r[2] = {p2[0] - p1[0], p2[1] - p1[1]};
    h = (r[0] * t2[1] - r[1] * t2[0]) / d;
    g = (r[0] * t1[1] - r[1] * t1[0]) / d;
    if (std::fabs(h) <= undflw && std::fabs(g) <= undflw) return;
  }
}

/// The data shared by the recursion of one itUvUv2 call.
struct Walk {
  const double* tol;
  const double* parTol;
  const NF_SURFACE* surface;
  const NW_CURVE* curve1;
  NW_CURVE** refined1;
  const NW_CURVE* curve2;
  NW_CURVE** refined2;
  int32_t overlapMode;
  Result* result;
};

/// Splits an unsplit, not straight node in halves. Status 0 or 1.
int SplitNode(const Walk& w, const NW_CURVE* curve, NW_CURVE** refined, UVSeg* seg) {
  if (seg->state == 1 || seg->child[0] != nullptr) return 0;
  const double mid = 0.5 * (seg->startParam + seg->endParam);
  if (mid - seg->startParam < w.tol[1] || seg->endParam - mid < w.tol[1]) {
    seg->state = 1;
    return 0;
  }
  double midPnt[3];
  if (nwGtPtVc(w.tol, 0, mid, curve, midPnt, nullptr, nullptr) != 0) return 1;
  midPnt[2] = 0.0;
  UVSeg* halves[2] = {new (std::nothrow) UVSeg{}, new (std::nothrow) UVSeg{}};
  const double params[3] = {seg->startParam, mid, seg->endParam};
  const double* ends[3] = {seg->startPnt, midPnt, seg->endPnt};
  bool ok = halves[0] != nullptr && halves[1] != nullptr;
  for (int k = 0; ok && k < 2; ++k) {
    UVSeg* h = halves[k];
    h->startParam = params[k];
    h->endParam = params[k + 1];
    std::copy(ends[k], ends[k] + 3, h->startPnt);
    std::copy(ends[k + 1], ends[k + 1] + 3, h->endPnt);
    ok = st_CheckUVSegLinear(w.tol, w.parTol, curve, refined, h->startParam, h->endParam, h->startPnt, h->endPnt,
                             &h->state, h->box) == 0;
  }
  if (!ok) {
    delete halves[0];
    delete halves[1];
    return 1;
  }
  seg->child[0] = halves[0];
  seg->child[1] = halves[1];
  return 0;
}

/// Slack of a chord: its UV length per 3D length, times pnttol.
double ChordSlack(const Walk& w, const double p0[3], const double p1[3]) {
  const double uvLen = std::hypot(p1[0] - p0[0], p1[1] - p0[1]);
  double q0[3], q1[3];
  if (nfSfVect(w.surface, p0[0], p0[1], 0, q0, nullptr, nullptr) == 0 &&
      nfSfVect(w.surface, p1[0], p1[1], 0, q1, nullptr, nullptr) == 0) {
    const double d3 = std::sqrt((q1[0] - q0[0]) * (q1[0] - q0[0]) + (q1[1] - q0[1]) * (q1[1] - q0[1]) +
                                (q1[2] - q0[2]) * (q1[2] - q0[2]));
    if (d3 > w.tol[1]) return uvLen * w.tol[0] / d3;
  }
  return uvLen * 0.001;
}

void ClampIntoSurface(const NF_SURFACE* s, const double in[3], double out[3]) {
  out[0] = std::clamp(in[0], s->uknot[0], s->uknot[s->ucpnt]);
  out[1] = std::clamp(in[1], s->vknot[0], s->vknot[s->vcpnt]);
  out[2] = 0.0;
}

int IntersectStraight(const Walk& w, const UVSeg* na, const UVSeg* nb) {
  double a0[3], a1[3], b0[3], b1[3];
  ClampIntoSurface(w.surface, na->startPnt, a0);
  ClampIntoSurface(w.surface, na->endPnt, a1);
  ClampIntoSurface(w.surface, nb->startPnt, b0);
  ClampIntoSurface(w.surface, nb->endPnt, b1);
  const double slack1 = ChordSlack(w, a0, a1);
  const double slack2 = ChordSlack(w, b0, b1);
  double fa = 0.0, fb = 0.0, pnt[3] = {};
  int32_t kind = 0;
  st_ItLineSegs2D(w.overlapMode, a0, a1, b0, b1, slack1, slack2, w.tol, &fa, &fb, pnt, &kind);
  if (kind == 0) return 0;
  if (kind == -1) return -2;
  Result& r = *w.result;
  if (r.count + 1 >= r.capacity) {
    if (!r.growable) return -1;
    void* grown = std::realloc(r.pairs, sizeof(double) * 2 * static_cast<std::size_t>(r.capacity) * 2);
    if (grown == nullptr) return 1;
    r.pairs = static_cast<double*>(grown);
    r.capacity *= 2;
  }
  double s1 = na->startParam + fa * (na->endParam - na->startParam);
  double s2 = nb->startParam + fb * (nb->endParam - nb->startParam);
  const double projTol[2] = {std::min(w.parTol[0], w.parTol[1]), w.tol[1]};
  double foot[3], dist = 0.0, p = 0.0;
  int32_t endFlag = 0;
  if (nwCvPrp1WithTol(projTol, 0.0, w.curve1, pnt, s1, foot, &p, &dist, &endFlag) != 0) return 4;
  s1 = std::clamp(p, na->startParam, na->endParam);
  if (nwCvPrp1WithTol(projTol, 0.0, w.curve2, pnt, s2, foot, &p, &dist, &endFlag) != 0) return 4;
  s2 = std::clamp(p, nb->startParam, nb->endParam);
  st_RefineUVIntPnt(w.tol, w.curve1, na->startParam, na->endParam, w.curve2, nb->startParam, nb->endParam, &s1, &s2,
                    pnt);
  s1 = std::clamp(s1, na->startParam, na->endParam);
  s2 = std::clamp(s2, nb->startParam, nb->endParam);
  for (int32_t k = 0; k < r.count; ++k)
    if (std::fabs(r.pairs[2 * k] - s1) <= slack1 && std::fabs(r.pairs[2 * k + 1] - s2) <= slack2) return 0;
  r.pairs[2 * r.count] = s1;
  r.pairs[2 * r.count + 1] = s2;
  ++r.count;
  return 0;
}

int st_IntersectUVSegs(const Walk& w, UVSeg* na, UVSeg* nb) {
  if (bfBoxOverlap(0.0, 2, na->box, nb->box) == 0) return 0;
  if (na->state < 0 || nb->state < 0) return 1;
  if (na->state == 0 && SplitNode(w, w.curve1, w.refined1, na) != 0) return 1;
  if (nb->state == 0 && SplitNode(w, w.curve2, w.refined2, nb) != 0) return 1;
  if (na->state != 1 || nb->state != 1) {
    UVSeg* const as[2] = {na->child[0] != nullptr ? na->child[0] : na, na->child[0] != nullptr ? na->child[1] : nullptr};
    UVSeg* const bs[2] = {nb->child[0] != nullptr ? nb->child[0] : nb, nb->child[0] != nullptr ? nb->child[1] : nullptr};
    for (UVSeg* a : as) {
      if (a == nullptr) continue;
      for (UVSeg* b : bs) {
        if (b == nullptr) continue;
        if (a == na && b == nb) continue;  // neither could be split: nothing new to compare
        const int rc = st_IntersectUVSegs(w, a, b);
        if (rc < 0) return rc;
        if (rc != 0) return 1;
      }
    }
    return 0;
  }
  return IntersectStraight(w, na, nb);
}

/// Root box: the given one or the control-point box widened by nothing.
int RootBox(const double tol[2], const NW_CURVE* curve, const double* given, UVSeg* root) {
  if (given != nullptr) {
    std::copy(given, given + 4, root->box);
    return 0;
  }
  double lo[2], hi[2];
  if (nwBoxNbs2(tol, curve, 2, lo, hi) != 0) return 1;
  root->box[0] = lo[0];
  root->box[1] = lo[1];
  root->box[2] = hi[0];
  root->box[3] = hi[1];
  return 0;
}
}  // namespace it_UvUv_cpp

int itInitializeUVCrvBinaryTreeForItUvUv(const double tol[2], const NW_CURVE* curve, ItUVCrvBTree** ppTree) {
  using namespace it_UvUv_cpp;
  constexpr const char* kName = "itInitializeUVCrvBinaryTreeForItUvUv";
  if (ppTree == nullptr || tol == nullptr || curve == nullptr) return erPushCode(kName, 1, "NULL pointer");
  *ppTree = nullptr;
  auto* tree = static_cast<ItUVCrvBTree*>(std::calloc(1, sizeof(ItUVCrvBTree)));
  if (tree == nullptr) return erPushCode(kName, 1, "calloc");
  tree->curve = curve;
  tree->refined = nullptr;
  if (st_SetUVSegWithChild(tol, curve, &tree->root) != 0) {
    std::free(tree);
    return erPushCode(kName, 1, "st_SetUVSegWithChild");
  }
  *ppTree = tree;
  return 0;
}

void itFreeUVCrvBinaryTree(ItUVCrvBTree** ppTree) {
  using namespace it_UvUv_cpp;
  if (ppTree == nullptr || *ppTree == nullptr) return;
  FreeSeg(&(*ppTree)->root);
  nwFreNbs(&(*ppTree)->refined);
  std::free(*ppTree);
  *ppTree = nullptr;
}

int itUvUv2(const NF_SURFACE* surface, const NW_CURVE* curve1, const NW_CURVE* curve2, const double* box1,
            const double* box2, const double tol[2], const double* parTol, int32_t overlapMode, int32_t* pnParam,
            double** ppParam, ItUVCrvBTree* tree1, ItUVCrvBTree* tree2) {
  using namespace it_UvUv_cpp;
  if (surface == nullptr || curve1 == nullptr || curve2 == nullptr || tol == nullptr) return 1;
  if (pnParam == nullptr || ppParam == nullptr) return 2;
  Result result{nullptr, 0, 0, false};
  if (*pnParam <= 0) {
    result.pairs = static_cast<double*>(std::calloc(2 * static_cast<std::size_t>(kInitialPairs), sizeof(double)));
    if (result.pairs == nullptr) return 3;
    result.capacity = kInitialPairs;
    result.growable = true;
  } else {
    if (*ppParam == nullptr) return 2;
    result.pairs = *ppParam;
    result.capacity = *pnParam;
  }
  *pnParam = 0;
  ItUVCrvBTree* temp[2] = {nullptr, nullptr};
  // Frees what this call owns on every path; a handed-out array is nulled first.
  auto finish = [&](int status) {
    itFreeUVCrvBinaryTree(&temp[0]);
    itFreeUVCrvBinaryTree(&temp[1]);
    if (result.growable) {
      if (status == 0) {
        *ppParam = result.pairs;
      } else {
        std::free(result.pairs);
      }
    }
    // The caller's own array keeps what was found before a -1 or -2; an array
    // of this call's is handed out on success only.
    const bool bKept = status == 0 || (!result.growable && (status == -1 || status == -2));
    *pnParam = bKept ? result.count : 0;
    return status;
  };
  ItUVCrvBTree* trees[2] = {tree1, tree2};
  const NW_CURVE* curves[2] = {curve1, curve2};
  for (int k = 0; k < 2; ++k) {
    if (trees[k] != nullptr) {
      if (trees[k]->curve != curves[k]) return finish(4);
    } else {
      if (itInitializeUVCrvBinaryTreeForItUvUv(tol, curves[k], &temp[k]) != 0) return finish(5);
      trees[k] = temp[k];
    }
  }
  if (RootBox(tol, curve1, box1, &trees[0]->root) != 0) return finish(6);
  if (RootBox(tol, curve2, box2, &trees[1]->root) != 0) return finish(7);
  if ((box1 == nullptr || box2 == nullptr) && bfBoxOverlap(0.0, 2, trees[0]->root.box, trees[1]->root.box) == 0)
    return finish(0);
  double derived[2] = {0.1, 0.1};
  if (parTol == nullptr) {
    double du = 0.0, dv = 0.0;
    const double coinc = nhGetCoincidentTol();
    if (nfParTol(surface, &du, &dv) == 0 && coinc > 0.0) {
      derived[0] = du * tol[0] / coinc;
      derived[1] = dv * tol[0] / coinc;
    }
    parTol = derived;
  }
  for (int k = 0; k < 2; ++k) {
    UVSeg& root = trees[k]->root;
    if (root.state < 0 &&
        st_CheckUVSegLinear(tol, parTol, curves[k], &trees[k]->refined, root.startParam, root.endParam, root.startPnt,
                            root.endPnt, &root.state, nullptr) != 0)
      return finish(8);
  }
  Walk walk{tol, parTol, surface, curve1, &trees[0]->refined, curve2, &trees[1]->refined, overlapMode, &result};
  const int rc = st_IntersectUVSegs(walk, &trees[0]->root, &trees[1]->root);
  if (rc > 0) return finish(9);
  return finish(rc);
}

int itUvUv(const NF_SURFACE* surface, const NW_CURVE* curve1, const NW_CURVE* curve2, const double tol[2],
           int32_t* pnParam, double** ppParam) {
  return itUvUv2(surface, curve1, curve2, nullptr, nullptr, tol, nullptr, 0, pnParam, ppParam, nullptr, nullptr);
}
