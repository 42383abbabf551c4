// Flatness, crease and boundary-step questions answered from the control net
// alone, without evaluating the surface.
#include "geometry_core/ap_PatchShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_KnotInsert.h"
#include "geometry_core/nw_CurveBox.h"

namespace ap_PatchShape_cpp {

/// A row turning by more than this in total (radians) is not flat.
constexpr double kMaxRowTurn = std::numbers::pi / 2.0;

struct Direction {
  int32_t ord = 0;
  int32_t count = 0;
};

/// Control point k of a row: along u (dir 0) at v index `other`, or along v.
int RowPoint(const double tols[2], const NF_SURFACE* s, int32_t dir, int32_t k, int32_t other,
             double out[3]) {
  return dir == 0 ? ac_GetNbfCptOrd(tols[1], s, k, other, out)
                  : ac_GetNbfCptOrd(tols[1], s, other, k, out);
}

/// Whether every row of the patch in direction dir turns by at most
/// kMaxRowTurn; rows run from first to first + ord - 1, across from across0 to
/// across0 + acrossOrd - 1. Returns the failing code, or 0 with flat set.
int RowsFlat(const double tols[2], const NF_SURFACE* s, int32_t dir, int32_t first, int32_t ord,
             int32_t across0, int32_t acrossOrd, bool& flat) {
  constexpr const char* kName = "st_IsNbfSegFlat";
  const int32_t codeBase = dir == 0 ? 10 : 20;
  flat = true;
  for (int32_t other = across0; other < across0 + acrossOrd; ++other) {
    double last[3], prevEdge[3] = {0.0, 0.0, 0.0};
    if (RowPoint(tols, s, dir, first, other, last) != 0)
      return erPushCode(kName, codeBase, "ac_GetNbfCptOrd");
    int edges = 0;
    double turn = 0.0;
    for (int32_t k = first + 1; k < first + ord; ++k) {
      double p[3];
      if (RowPoint(tols, s, dir, k, other, p) != 0)
        return erPushCode(kName, codeBase + 1, "ac_GetNbfCptOrd");
      double edge[3] = {p[0] - last[0], p[1] - last[1], p[2] - last[2]};
      if (bfVecUnt(tols[1], edge, edge) != 0) continue;  // a point on the last one
      if (edges > 0) {
        double a = 0.0;
        if (bfVecRad(tols[1], prevEdge, edge, &a) != 0) return erPushCode(kName, 12, "bfVecRad");
        turn += std::fabs(a);
      }
      ++edges;
      std::copy(edge, edge + 3, prevEdge);
      std::copy(p, p + 3, last);
    }
    if (edges > 1 && turn > kMaxRowTurn) {
      flat = false;
      return 0;
    }
  }
  return 0;
}

int BoundaryStep(const char* name, int32_t dir, const double tols[2], const NF_SURFACE* s,
                 int32_t side, double distance, double* step) {
  if (tols == nullptr || s == nullptr || step == nullptr || (side != 0 && side != 1))
    return erPushCode(name, 1, "NULL pointer");
  const int32_t ord = dir == 0 ? s->uord : s->vord;
  const int32_t count = dir == 0 ? s->ucpnt : s->vcpnt;
  const int32_t rows = dir == 0 ? s->vcpnt : s->ucpnt;
  const double* knot = dir == 0 ? s->uknot : s->vknot;
  const int32_t edge = side == 0 ? 0 : count - 1;
  const int32_t inner = side == 0 ? 1 : count - 2;
  const double h = side == 0 ? knot[ord] - knot[ord - 1] : knot[count] - knot[count - 1];
  double best = 0.0;
  for (int32_t row = 0; row < rows; ++row) {
    double a[3], b[3];
    const int rc = dir == 0 ? ac_GetNbfCptOrd(tols[1], s, edge, row, a)
                            : ac_GetNbfCptOrd(tols[1], s, row, edge, a);
    const int rc2 = rc != 0 ? rc
                            : (dir == 0 ? ac_GetNbfCptOrd(tols[1], s, inner, row, b)
                                        : ac_GetNbfCptOrd(tols[1], s, row, inner, b));
    if (rc2 != 0) {
      erPush(name, rc2, "ac_GetNbfCptOrd");
      return 10;
    }
    const double e = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    if (e < tols[1]) {
      erPush("ap_EstimateParamFrom2CtrlPoints", 2, "zero dist");
      erPush(name, 2, "ap_EstimateParamFrom2CtrlPoints");
      return 11;
    }
    best = std::max(best, std::fabs(h * distance / ((ord - 1) * e)));
  }
  *step = best;
  return 0;
}

}  // namespace ap_PatchShape_cpp

int st_IsNbfSegFlat(const double tols[2], const NF_SURFACE* surface, int32_t uspan, int32_t vspan,
                    int32_t* flatU, int32_t* flatV) {
  using namespace ap_PatchShape_cpp;
  constexpr const char* kName = "st_IsNbfSegFlat";
  if (flatU == nullptr || flatV == nullptr || tols == nullptr)
    return erPushCode(kName, 1, "NULL pointer");
  bool flat[2] = {false, false};
  const auto write = [&](int rc) {
    *flatU = flat[0] ? 1 : 0;
    *flatV = flat[1] ? 1 : 0;
    return rc;
  };
  Direction d[2];
  for (int32_t uv = 0; uv < 2; ++uv) {
    if (ac_GetNbfNumCpt(surface, uv, &d[uv].count) != 0)
      return write(erPushCode(kName, 1, "ac_GetNbfNumCpt"));
    if (ac_GetNbfOrder(surface, uv, &d[uv].ord) != 0) return write(erPushCode(kName, 2, "ac_GetNbfOrder"));
    flat[uv] = d[uv].ord == 2;
  }
  if (flat[0] && flat[1]) return write(0);
  const int32_t u0 = uspan - d[0].ord + 1, v0 = vspan - d[1].ord + 1;
  if (u0 < 0 || uspan >= d[0].count) return write(erPushCode(kName, 3, "invalid index of control point (U)"));
  if (v0 < 0 || vspan >= d[1].count) return write(erPushCode(kName, 4, "invalid index of control point (V)"));
  if (!flat[0]) {
    if (const int rc = RowsFlat(tols, surface, 0, u0, d[0].ord, v0, d[1].ord, flat[0]); rc != 0)
      return write(rc);
  }
  if (!flat[1]) {
    if (const int rc = RowsFlat(tols, surface, 1, v0, d[1].ord, u0, d[0].ord, flat[1]); rc != 0)
      return write(rc);
  }
  return write(0);
}

int st_IsSurfaceBendingWithinUv(const double tols[2], const NF_SURFACE* surface,
                                const NW_CURVE* pcurve, int32_t* flag) {
  constexpr const char* kName = "st_IsSurfaceBendingWithinUv";
  if (flag == nullptr || tols == nullptr || surface == nullptr || pcurve == nullptr)
    return erPushCode(kName, 1, "null pointer");
  *flag = 0;
  double lo[3], hi[3];
  if (nwBoxNbs2(tols, pcurve, 3, lo, hi) != 0) return erPushCode(kName, 2, "nwBoxNbs2");
  const double eu = tols[1];
  for (int32_t dir = 0; dir < 2; ++dir) {
    const int32_t ord = dir == 0 ? surface->uord : surface->vord;
    const int32_t count = dir == 0 ? surface->ucpnt : surface->vcpnt;
    const double* knot = dir == 0 ? surface->uknot : surface->vknot;
    for (int32_t k = ord; k < count; ++k) {
      const double x = knot[k];
      if (x < lo[dir] - eu || x > hi[dir] + eu) continue;
      int32_t m = 0;
      if (nfSchMnt(tols, dir, x, surface, &m) != 0)
        return erPushCode(kName, dir == 0 ? 3 : 4, "nfSchMnt");
      if (m >= ord - 1) {
        *flag = 1;
        return 0;
      }
    }
  }
  return 0;
}

int ap_CnvDistToSurfaceUParam(const double tols[2], const NF_SURFACE* surface, int32_t side,
                              double distance, double* step) {
  return ap_PatchShape_cpp::BoundaryStep("ap_CnvDistToSurfaceUParam", 0, tols, surface, side,
                                         distance, step);
}

int ap_CnvDistToSurfaceVParam(const double tols[2], const NF_SURFACE* surface, int32_t side,
                              double distance, double* step) {
  return ap_PatchShape_cpp::BoundaryStep("ap_CnvDistToSurfaceVParam", 1, tols, surface, side,
                                         distance, step);
}
