#include "geometry_core/uv_BoundaryCurve.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/gm_PointDistance.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_ControlPoint.h"
#include "geometry_core/nw_CurveBreak.h"
#include "geometry_core/nw_CurveCoord.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_WholeCurve.h"

namespace uv_BoundaryCurve_cpp {

double FirstKnot(const NW_CURVE* c) { return c->knot[0]; }
double LastKnot(const NW_CURVE* c) { return c->knot[c->mord + c->ncpnt - 1]; }

struct Foot {
  double t = 0.0, dist = 0.0;
  int32_t end = 0;
};

int Global(const NW_CURVE* edge, const double p[3], Foot* f) {
  double foot[3];
  return nwCvPrp0(edge, p, foot, &f->t, &f->dist, &f->end) > 0 ? 1 : 0;
}
int Local(const NW_CURVE* edge, const double p[3], double t0, Foot* f) {
  double foot[3];
  return nwCvPrp1(edge, p, t0, foot, &f->t, &f->dist, &f->end) > 0 ? 1 : 0;
}

/// Control point i of a curve divided by its weight; false for a tiny weight.
bool Cartesian(const NW_CURVE* c, int32_t i, double out[3]) {
  double h[4];
  nwGtXYZW(c, i, h);
  if (!(std::fabs(h[3]) >= nhGetUnderflowTol())) return false;
  for (int k = 0; k < 3; ++k) out[k] = h[k] / h[3];
  return true;
}

int ap_CalcParameterRange1(const NW_CURVE* K, const NW_CURVE* E, int32_t closedEdge, double* ts, double* te) {
  constexpr const char* kName = "ap_CalcParameterRange1";
  if (ts == nullptr) return erPushCode(kName, 1, "NULL pointer ( tsta ) ");
  if (te == nullptr) return erPushCode(kName, 2, "NULL pointer ( tend ) ");
  const double c0 = FirstKnot(K), c1 = LastKnot(K), e0 = FirstKnot(E), e1 = LastKnot(E);
  const auto at = [&](double f, int32_t evalCode, int32_t prpCode, Foot* out) {
    double p[3];
    if (nwCvVect(K, c0 + f * (c1 - c0), 0, p, nullptr) != 0) return erPushCode(kName, evalCode, "err in nf_cvvect().");
    if (Global(E, p, out) != 0) return erPushCode(kName, prpCode, "err in nf_cvprp0().");
    return 0;
  };
  Foot f3, f7, fs, fe;
  if (int rc = at(0.3, 3, 4, &f3); rc != 0) return rc;
  if (int rc = at(0.7, 5, 6, &f7); rc != 0) return rc;
  const bool reversed = f7.t <= f3.t;
  if (int rc = at(0.0, 7, 8, &fs); rc != 0) return rc;
  if (int rc = at(1.0, 9, 10, &fe); rc != 0) return rc;
  double ps = fs.t, pe = fe.t;
  if (fs.end != 0) ps = reversed ? e1 : e0;
  if (fe.end != 0) pe = reversed ? e0 : e1;
  const auto brackets = [&] { return reversed ? (pe < f7.t && f3.t < ps) : (ps < f3.t && f7.t < pe); };
  if (!brackets()) {
    double start[3], end[3];
    nwCvVect(K, c0, 0, start, nullptr);
    nwCvVect(K, c1, 0, end, nullptr);
    if (closedEdge == 0) {
      Foot a, b;
      if (Local(E, start, f3.t, &a) != 0) return erPushCode(kName, 11, "err in nwCvPrp1().");
      if (Local(E, end, f7.t, &b) != 0) return erPushCode(kName, 12, "err in nwCvPrp1().");
      ps = a.t;
      pe = b.t;
    } else {
      const double fit = nhGetFitTol();
      double q[3];
      if (nwCvVect(E, e0, 0, q, nullptr) != 0) return erPushCode(kName, 13, "err in nwCvVect().");
      double dsEnd = fs.dist, deEnd = fe.dist;
      if (gm_CalcPointDistance(start, q) <= fit) {
        Foot a;
        if (Local(E, start, reversed ? e1 : e0, &a) != 0) return erPushCode(kName, 14, "err in nwCvPrp1().");
        ps = a.t;
        dsEnd = a.dist;
      }
      if (nwCvVect(E, e1, 0, q, nullptr) != 0) return erPushCode(kName, 15, "err in nwCvVect().");
      if (gm_CalcPointDistance(end, q) <= fit) {
        Foot b;
        if (Local(E, end, reversed ? e0 : e1, &b) != 0) return erPushCode(kName, 16, "err in nwCvPrp1().");
        pe = b.t;
        deEnd = b.dist;
      }
      const int32_t* again = nhRefEdgeEndReprojection();
      if (again != nullptr && *again != 0) {
        int32_t depth = 0;
        erGetNumEntry(&depth);
        Foot a, b;
        if (Local(E, start, f3.t, &a) == 0 && a.dist < dsEnd) ps = a.t;
        if (Local(E, end, f7.t, &b) == 0 && b.dist < deEnd) pe = b.t;
        erPopTo(depth);
      }
    }
    if (!brackets()) return erPushCode(kName, 17, "given curve twisted ??");
  }
  *ts = ps;
  *te = pe;
  return 0;
}

int ap_CalcParameterRangeO(const NW_CURVE* K, const NW_CURVE* E, int32_t degenerate, double* ts, double* te) {
  constexpr const char* kName = "ap_CalcParameterRangeO";
  if (ts == nullptr) return erPushCode(kName, 1, "NULL pointer ( tsta ) ");
  if (te == nullptr) return erPushCode(kName, 2, "NULL pointer ( tend ) ");
  const double delta = nhGetCoincidentTol(), eps = nhGetUnderflowTol();
  double P0[3], P1[3], mid[3];
  Foot fs, fe, fw;
  if (!Cartesian(K, 0, P0)) return erPushCode(kName, 3, "zero weight.");
  if (Global(E, P0, &fs) != 0) return erPushCode(kName, 4, "err in nwCvPrp0().");
  if (!Cartesian(K, K->ncpnt - 1, P1)) return erPushCode(kName, 6, "zero weight.");
  if (Global(E, P1, &fe) != 0) return erPushCode(kName, 7, "err in nwCvPrp0().");
  const double ps = fs.t, pe = fe.t;
  *ts = ps;
  *te = pe;
  if (degenerate != 0) return 0;
  const double k0 = K->knot[K->mord - 1], k1 = K->knot[K->ncpnt];
  if (nwCvVect(K, 0.5 * (k0 + k1), 0, mid, nullptr) != 0) return erPushCode(kName, 9, "err in nwCvVect().");
  if (Global(E, mid, &fw) != 0) return erPushCode(kName, 10, "err in nwCvPrp0().");
  const double w = fw.t;
  if ((w - pe) * (w - ps) <= 0.0) return 0;
  const double tol[2] = {delta, eps};
  NW_CURVE *before = nullptr, *after = nullptr;
  const int brk = nwBrkNb2(tol, w, E, &before, &after);
  NwCurvePtr b1(before), b2(after);
  if (brk != 0) return erPushCode(kName, 20, "err in nwBrkNb2().");
  const NW_CURVE* piece = w > ps ? b2.get() : b1.get();
  Foot gs, ge;
  if (Global(piece, P0, &gs) != 0) return erPushCode(kName, 21, "err in nwCvPrp0().");
  if (Global(piece, P1, &ge) != 0) return erPushCode(kName, 22, "err in nwCvPrp0().");
  const double cs = gs.t, ce = ge.t;
  const auto farther = [&](double a, double b) { return std::fabs(w - a) > std::fabs(w - b) ? a : b; };
  double lo = 0.0, hi = 0.0;
  bool trim = false;
  const bool sNear = std::fabs(w - cs) < eps, eNear = std::fabs(w - ce) < eps;
  if (sNear && eNear) {
    return 0;
  } else if (sNear) {
    lo = ce;
    hi = farther(ps, pe);
    trim = true;
  } else if (eNear) {
    lo = cs;
    hi = farther(ps, pe);
    trim = true;
  } else {
    const double A = (w - pe) * (w - cs), B = (w - ps) * (w - ce);
    if (A > 0 && B < 0) {
      *ts = ps;
      *te = ce;
      return 0;
    }
    if (A < 0 && B > 0) {
      *ts = cs;
      *te = pe;
      return 0;
    }
    if (!(A < 0 && B < 0)) return erPushCode(kName, 30, "could not determine range on self-intersecting boundary");
    if (gs.dist + fe.dist > ge.dist + fs.dist + delta) {
      *ts = ps;
      *te = ce;
      return 0;
    }
    if (ge.dist + fs.dist > gs.dist + fe.dist + delta) {
      *ts = cs;
      *te = pe;
      return 0;
    }
    lo = farther(ps, pe);
    hi = farther(cs, ce);
    trim = true;
  }
  if (!trim) return 0;
  NW_CURVE* raw = nullptr;
  if (nwTrmNbs(tol, std::min(lo, hi), std::max(lo, hi), E, &raw) != 0) {
    erPush("ap_CalcParameterForTrimmedClosedBoundaryCurve", 23, "nwTrmNbs");
    return erPushCode(kName, 25, "err in ap_CalcParameterForTrimmedClosedBoundaryCurve().");
  }
  NwCurvePtr trimmed(raw);
  if (ap_CalcParameterRange1(K, trimmed.get(), 0, ts, te) != 0) {
    erPush("ap_CalcParameterForTrimmedClosedBoundaryCurve", 24, "ap_CalcParameterRange1");
    return erPushCode(kName, 25, "err in ap_CalcParameterForTrimmedClosedBoundaryCurve().");
  }
  return 0;
}

/// The order-2 line along edge b from ts to te over the curve's knot range.
int MakeLine(const NF_SURFACE* s, const NW_CURVE* K, int32_t b, double ts, double te, NW_CURVE** out) {
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(2, 2, 2, 0, &raw) != 0) return 1;
  const double uF = s->uknot[0], uL = s->uknot[s->uord + s->ucpnt - 1];
  const double vF = s->vknot[0], vL = s->vknot[s->vord + s->vcpnt - 1];
  double p0[4] = {0, 0, 0, 1}, p1[4] = {0, 0, 0, 1};
  switch (b) {
    case 1: p0[0] = p1[0] = uF; p0[1] = ts; p1[1] = te; break;
    case 2: p0[0] = p1[0] = uL; p0[1] = ts; p1[1] = te; break;
    case 3: p0[1] = p1[1] = vF; p0[0] = ts; p1[0] = te; break;
    default: p0[1] = p1[1] = vL; p0[0] = ts; p1[0] = te; break;
  }
  nwStXYZW(raw, 0, p0);
  nwStXYZW(raw, 1, p1);
  const double c0 = FirstKnot(K), c1 = LastKnot(K);
  const double knots[4] = {c0, c0, c1, c1};
  for (int k = 0; k < 4; ++k) nw_CurveCoord_h::WriteKnot(raw, k, knots[k]);
  *out = raw;
  return 0;
}

}  // namespace uv_BoundaryCurve_cpp

int uvSetEdgeEndReprojection(int32_t value) {
  int32_t* flag = nhRefEdgeEndReprojection();
  if (flag == nullptr || (value != 0 && value != 1)) return 1;
  *flag = value;
  return 0;
}

int uvUVEdge(NF_SURFACE* surface, const NW_CURVE* curve, int32_t b, NW_CURVE** out) {
  using namespace uv_BoundaryCurve_cpp;
  constexpr const char* kName = "uvUVEdge";
  if (surface == nullptr) return erPushCode(kName, 1, "No input base surface ??");
  if (curve == nullptr || out == nullptr) return erPushCode(kName, 2, "No input curve on surface ?");
  *out = nullptr;
  if (b < 1 || b > 4) return erPushCode(kName, 3, "boundary flag not 1,2,3,4.");
  const double tol[2] = {nhGetCoincidentTol(), nhGetUnderflowTol()};
  NW_CURVE* raw = nullptr;
  int32_t degenerate = 0;
  if (nfEdgeCv(surface, b, &raw, &degenerate) != 0 || raw == nullptr) return erPushCode(kName, 4, "err in nfEdgeCv().");
  NwCurvePtr edge(raw);
  double ts = 0.0, te = 0.0;
  if (degenerate != 0) {
    if (ap_CalcParameterRangeO(curve, edge.get(), 1, &ts, &te) != 0) {
      return erPushCode(kName, 6, "err in ap_CalcParameterRangeO().");
    }
  } else {
    int32_t closed = 0;
    if (ap_CheckOpnCls(tol, 2.0 * nhGetFitTol(), edge.get(), &closed) != 0) {
      return erPushCode(kName, 5, "err in ap_CheckOpnCls().");
    }
    if (closed == 0) {
      if (ap_CalcParameterRangeO(curve, edge.get(), 0, &ts, &te) != 0) {
        return erPushCode(kName, 6, "err in ap_CalcParameterRangeO().");
      }
    } else if (ap_CalcParameterRange1(curve, edge.get(), 1, &ts, &te) != 0) {
      return erPushCode(kName, 7, "err in ap_CalcParameterRange1().");
    }
  }
  if (MakeLine(surface, curve, b, ts, te, out) != 0) return erPushCode(kName, 8, "err in nwAlcNbs2().");
  return 0;
}

int uvUVEdg2(NF_SURFACE* surface, const NW_CURVE* curve, int32_t b, NW_CURVE** out, double* accuracy) {
  using namespace uv_BoundaryCurve_cpp;
  constexpr const char* kName = "uvUVEdg2";
  if (surface == nullptr) return erPushCode(kName, 1, "No input base surface ??");
  if (curve == nullptr || out == nullptr || accuracy == nullptr) return erPushCode(kName, 2, "No input curve on surface ?");
  *out = nullptr;
  *accuracy = 0.0;
  if (b < 1 || b > 4) return erPushCode(kName, 3, "boundary flag not 1,2,3,4.");
  NW_CURVE* raw = nullptr;
  int32_t degenerate = 0;
  if (nfEdgeCv(surface, b, &raw, &degenerate) != 0 || raw == nullptr) return erPushCode(kName, 4, "err in nf_edgecv().");
  NwCurvePtr edge(raw);
  if (degenerate != 0) return erPushCode(kName, 21, "given edge is degenerated!.");
  const double fit = nhGetFitTol();
  double e0[3], e1[3];
  if (!Cartesian(edge.get(), 0, e0)) return erPushCode(kName, 31, "zero weight.");
  if (!Cartesian(edge.get(), edge->ncpnt - 1, e1)) return erPushCode(kName, 32, "zero weight.");
  double ts = 0.0, te = 0.0, acc = 0.0;
  if (gm_CalcPointDistance(e0, e1) < fit) {
    const double c0 = FirstKnot(curve), c1 = LastKnot(curve);
    const double E0 = FirstKnot(edge.get()), E1 = LastKnot(edge.get());
    Foot f[4];
    const double fr[4] = {0.3, 0.7, 0.0, 1.0};
    for (int i = 0; i < 4; ++i) {
      double p[3];
      if (nwCvVect(curve, c0 + fr[i] * (c1 - c0), 0, p, nullptr) != 0) return erPushCode(kName, 33 + 2 * i, "err in nf_cvvect().");
      if (Global(edge.get(), p, &f[i]) != 0) return erPushCode(kName, 34 + 2 * i, "err in nf_cvprp0().");
    }
    const bool reversed = f[1].t <= f[0].t;
    ts = f[2].end != 0 ? (reversed ? E1 : E0) : f[2].t;
    te = f[3].end != 0 ? (reversed ? E0 : E1) : f[3].t;
    if (!reversed && !(ts < f[0].t && f[1].t < te)) return erPushCode(kName, 41, "given curve twisted ??");
    if (reversed && !(te < f[1].t && f[0].t < ts)) return erPushCode(kName, 42, "given curve twisted ??");
  } else {
    double p[3];
    Foot fs, fe;
    if (!Cartesian(curve, 0, p)) return erPushCode(kName, 5, "zero weight.");
    if (Global(edge.get(), p, &fs) != 0) return erPushCode(kName, 6, "err in nf_cvprp0().");
    if (fs.dist > 20.0 * fit) return erPushCode(kName, 7, "end point not on surface.");
    if (!Cartesian(curve, curve->ncpnt - 1, p)) return erPushCode(kName, 8, "zero weight.");
    if (Global(edge.get(), p, &fe) != 0) return erPushCode(kName, 9, "err in nf_cvprp0().");
    if (fe.dist > 20.0 * fit) return erPushCode(kName, 10, "end point not on surface.");
    ts = fs.t;
    te = fe.t;
    acc = std::max(fs.dist, fe.dist);
  }
  if (MakeLine(surface, curve, b, ts, te, out) != 0) return erPushCode(kName, 11, "err in nwAlcNbs2().");
  *accuracy = acc > fit ? acc : 0.0;
  return 0;
}

int uvInvCTP(const NF_SURFACE* surface, const NW_CURVE* uvCurve, NW_CURVE** out) {
  constexpr const char* kName = "uvInvCTP";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL ).");
  if (uvCurve == nullptr || out == nullptr) return erPushCode(kName, 2, "illegal inputs ( uvcrvp == NULL).");
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(uvCurve->mord, uvCurve->ncpnt, uvCurve->dim, uvCurve->ratflg, &raw) != 0) {
    return erPushCode(kName, 3, "err in nwAlcNbs2().");
  }
  const double uF = surface->uknot[0], uL = surface->uknot[surface->uord + surface->ucpnt - 1];
  const double vF = surface->vknot[0], vL = surface->vknot[surface->vord + surface->vcpnt - 1];
  for (int32_t i = 0; i < uvCurve->ncpnt; ++i) {
    double h[4];
    nwGtXYZW(uvCurve, i, h);
    const double w = std::fabs(h[3]) >= nhGetUnderflowTol() ? h[3] : 1.0;
    const double q[4] = {h[0] / w * (uL - uF) + uF, h[1] / w * (vL - vF) + vF, 0.0, 1.0};
    nwStXYZW(raw, i, q);
  }
  for (std::size_t k = 0; k < nw_CurveCoord_h::KnotCount(uvCurve); ++k) {
    nw_CurveCoord_h::WriteKnot(raw, k, uvCurve->knot[k]);
  }
  *out = raw;
  return 0;
}
