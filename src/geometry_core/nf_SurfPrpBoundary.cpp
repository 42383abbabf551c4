#include "geometry_core/nf_SurfPrpBoundary.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nw_LocalProjection.h"
#include "geometry_core/nw_WholeCurve.h"

namespace nf_SurfPrpBoundary_cpp {

/// One projection onto a side.
struct SidePoint {
  double point[3];
  double u, v, dist;
  int32_t degenerate;
};

/// The side's cached curve: the surface's, else the work's.
NW_CURVE* CachedCurve(const NF_WORK_SURF& work, int32_t side) {
  const NF_SURFACE& s = *work.surface;
  NW_CURVE* const own[4] = {s.u0bndcv, s.u1bndcv, s.v0bndcv, s.v1bndcv};
  return own[side - 1] != nullptr ? own[side - 1] : work.bndcv[side - 1];
}

/// Whether the surface's pole flags collapse the side to a point.
bool PoleSide(const NF_SURFACE& s, int32_t side) {
  const int32_t flag = side <= 2 ? s.upolflg : s.vpolflg;
  const int32_t end = side % 2 == 1 ? 1 : 2;  // sides 1, 3 at the start, 2, 4 at the end
  return flag == end || flag == 3;
}

/// The first control point of the curve, Cartesian. False for a zero weight.
bool FirstPoint(const NW_CURVE& c, double zero, double out[3]) {
  const bool planar = c.dim == 2;
  const int32_t ncoord = planar ? 2 : 3;
  const bool rational = c.ratflg != 0;
  const double w = rational ? c.cpnt[ncoord] : 1.0;
  if (std::fabs(w) < zero) return false;
  for (int k = 0; k < 3; ++k) out[k] = k < ncoord ? c.cpnt[k] / w : 0.0;
  return true;
}

int Project(const double P[3], NF_WORK_SURF* work, int32_t side, double lastU, double lastV,
            double propU, double propV, double lastDist, SidePoint* out) {
  return st_cvprp1(P, work, side, lastU, lastV, propU, propV, lastDist, out->point, &out->u,
                   &out->v, &out->dist, &out->degenerate);
}

}  // namespace nf_SurfPrpBoundary_cpp

int st_cvprp1(const double P[3], NF_WORK_SURF* work, int32_t side, double lastU, double lastV,
              double propU, double propV, double lastDist, double point[3], double* u, double* v,
              double* dist, int32_t* degenerate) {
  using namespace nf_SurfPrpBoundary_cpp;
  constexpr const char* kName = "st_cvprp1";
  if (side < 1 || side > 4 || P == nullptr || work == nullptr || work->surface == nullptr ||
      point == nullptr || u == nullptr || v == nullptr || dist == nullptr ||
      degenerate == nullptr) {
    return erPushCode(kName, 11, "invalid edgflg");
  }
  const NF_SURFACE& s = *work->surface;
  const bool runsInV = side <= 2;
  const double start = runsInV ? lastV : lastU;
  const NW_CURVE* curve = CachedCurve(*work, side);
  if (curve == nullptr) {
    if (nfwEdgeCv(work, side, nullptr, nullptr) != 0) return erPushCode(kName, 1, "err in nfEdgeCv()");
    curve = work->bndcv[side - 1];
    if (curve == nullptr) return erPushCode(kName, 13, "internal error");
  }
  int32_t degn = PoleSide(s, side) ? 1 : 0;
  if (degn == 0 && nwCvDegn(curve, &degn) != 0) return erPushCode(kName, 14, "nwCvDegen");
  double foot[3];
  double t = 0.0;
  if (degn != 0) {
    if (!FirstPoint(*curve, nhGetUnderflowTol(), foot)) return erPushCode(kName, 3, "zero weight");
    const double* knot = runsInV ? s.vknot : s.uknot;
    const int32_t last = runsInV ? s.vord + s.vcpnt - 1 : s.uord + s.ucpnt - 1;
    t = std::clamp(runsInV ? propV : propU, knot[0], knot[last]);
  } else {
    double d = 0.0;
    int32_t end = 0;
    if (nwCvPrp1(curve, P, start, foot, &t, &d, &end) != 0) {
      return erPushCode(kName, 2, "err in nwCvPrp1()");
    }
    // A local foot far worse than where we came from is on the wrong hump of
    // the curve: the global search finds the nearest one.
    if (d > std::max(2.0 * lastDist, 2.0 * nhGetFitTol()) &&
        nwCvPrp0(curve, P, foot, &t, &d, &end) != 0) {
      return erPushCode(kName, 2, "err in nwCvPrp1()");
    }
  }
  for (int k = 0; k < 3; ++k) point[k] = foot[k];
  *dist = std::hypot(P[0] - foot[0], P[1] - foot[1], P[2] - foot[2]);
  *u = side == 1 ? 0.0 : side == 2 ? 1.0 : t;
  *v = side == 3 ? 0.0 : side == 4 ? 1.0 : t;
  *degenerate = degn != 0 ? 1 : 0;
  return 0;
}

int st_CalcNextPointOnBoundary(const double P[3], NF_WORK_SURF* work, double lastU, double lastV,
                               double propU, double propV, const double Su[3], const double Sv[3],
                               int32_t side, int32_t corner, double lastDist, double point[3],
                               double* u, double* v, double* dist, int32_t* sideOut,
                               int32_t* degenerate) {
  using namespace nf_SurfPrpBoundary_cpp;
  constexpr const char* kName = "st_CalcNextPointOnBoundary";
  if (P == nullptr || work == nullptr || Su == nullptr || Sv == nullptr || point == nullptr ||
      u == nullptr || v == nullptr || dist == nullptr || sideOut == nullptr ||
      degenerate == nullptr) {
    return erPushCode(kName, 1, "input NULL");
  }
  const double zero = nhGetUnderflowTol();
  if (corner != 0 && (std::hypot(Su[0], Su[1], Su[2]) < zero ||
                      std::hypot(Sv[0], Sv[1], Sv[2]) < zero)) {
    corner = 0;
  }
  SidePoint best{};
  int32_t bestSide = side;
  if (corner < 1 || corner > 4) {
    if (Project(P, work, side, lastU, lastV, propU, propV, lastDist, &best) != 0) {
      return erPushCode(kName, 2, "err in ap_cvprp1()");
    }
  } else {
    static constexpr int32_t kSides[4][2] = {{1, 3}, {3, 2}, {4, 1}, {2, 4}};
    static constexpr int32_t kThird[4][2] = {{4, 2}, {1, 4}, {2, 3}, {3, 1}};
    const int32_t l = kSides[corner - 1][0], m = kSides[corner - 1][1];
    SidePoint pl{}, pm{};
    if (Project(P, work, l, lastU, lastV, propU, propV, lastDist, &pl) != 0) {
      return erPushCode(kName, 3, "err in ap_cvprp1()");
    }
    if (Project(P, work, m, lastU, lastV, propU, propV, lastDist, &pm) != 0) {
      return erPushCode(kName, 4, "err in ap_cvprp1()");
    }
    // Exact tie: a corner point reached from both sides keeps the side we came from.
    const bool takeL = pl.dist < pm.dist || (pl.dist == pm.dist && side == l);
    best = takeL ? pl : pm;
    bestSide = takeL ? l : m;
    best.degenerate = 0;
    if (pl.degenerate != 0 && pm.degenerate != 0) return erPushCode(kName, 6, "unknown error");
    if (pl.degenerate != 0 || pm.degenerate != 0) {
      const int32_t third = kThird[corner - 1][pl.degenerate != 0 ? 0 : 1];
      SidePoint pt{};
      if (Project(P, work, third, lastU, lastV, propU, propV, lastDist, &pt) != 0) {
        return erPushCode(kName, 5, "err in ap_cvprp1()");
      }
      if (pt.dist < best.dist) {
        best = pt;
        bestSide = third;
      }
    }
  }
  for (int k = 0; k < 3; ++k) point[k] = best.point[k];
  *u = best.u;
  *v = best.v;
  *dist = best.dist;
  *sideOut = bestSide;
  *degenerate = best.degenerate;
  return 0;
}
