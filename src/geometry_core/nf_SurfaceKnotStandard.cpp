// Knot standardising of a surface, the surface form of nwStdKnt.
#include "geometry_core/nf_SurfaceKnotStandard.h"

#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_RoughMesh.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/nw_KnotStandard.h"

namespace nf_SurfaceKnotStandard_cpp {
constexpr const char* kName = "nfStdKnt";

// Analytic types whose form carries a NURBS curve in the surface's parameters.
bool HasParamCurveForm(int32_t iType) { return iType == 6 || iType == 7 || iType == 9; }

// One knot vector onto [0, 1]; code 21 (u) or 31 (v) when the range is too short.
int StandardiseVector(NF_SURFACE* s, double* knot, int32_t ord, int32_t cnt, double u, int iCode) {
  const int32_t last = ord + cnt - 1;
  const double start = knot[ord - 1];
  const double end = knot[cnt];
  const double length = end - start;
  if (!(length > 0.0) || length < u) {
    erPush(kName, iCode, "can't derivative");
    return iCode;
  }
  NH_MODIFY_TRACKER* const t = &s->tracker;
  for (int32_t i = 1; i <= last; ++i)
    if (knot[i] < knot[i - 1]) nhTrackedSet(t, &knot[i], knot[i - 1]);
  for (int32_t i = ord; i <= cnt - 1; ++i) nhTrackedSet(t, &knot[i], (knot[i] - start) / length);
  nhTrackedSet(t, &knot[ord - 1], 0.0);
  nhTrackedSet(t, &knot[cnt], 1.0);
  for (int32_t i = 0; i <= ord - 2; ++i) {
    const double front = knot[i];
    nhTrackedSet(t, &knot[i], std::fabs(front - start) < u ? 0.0 : (front - start) / length);
    const double back = knot[last - i];
    nhTrackedSet(t, &knot[last - i], std::fabs(back - end) < u ? 1.0 : (back - end) / length + 1.0);
  }
  return 0;
}

// Patch bounds follow the knots; k0, k1 are a direction's outer knots on entry.
void MapPatchBounds(NF_PLSURF* poly, double uk0, double uk1, double vk0, double vk1) {
  if (poly == nullptr || poly->patch == nullptr || poly->useg <= 0 || poly->vseg <= 0) return;
  for (int32_t j = 0; j < poly->vseg; ++j) {
    for (int32_t i = 0; i < poly->useg; ++i) {
      NF_PATCH& p = poly->patch[i + j * poly->useg];
      p.ubgn = i == 0 ? 0.0 : poly->patch[i - 1 + j * poly->useg].uend;
      p.uend = i == poly->useg - 1 ? 1.0 : (uk1 > uk0 ? (p.uend - uk0) / (uk1 - uk0) : p.uend);
    }
  }
  for (int32_t i = 0; i < poly->useg; ++i) {
    for (int32_t j = 0; j < poly->vseg; ++j) {
      NF_PATCH& p = poly->patch[i + j * poly->useg];
      p.vbgn = j == 0 ? 0.0 : poly->patch[i + (j - 1) * poly->useg].vend;
      p.vend = j == poly->vseg - 1 ? 1.0 : (vk1 > vk0 ? (p.vend - vk0) / (vk1 - vk0) : p.vend);
    }
  }
}

void ReleaseCurves(NF_SURFACE* s) {
  for (NW_CURVE** pp : {&s->u0bndcv, &s->u1bndcv, &s->v0bndcv, &s->v1bndcv}) nwFreNbs(pp);
}

void ReleaseParamCurveForm(NF_SURFACE* s) {
  if (HasParamCurveForm(s->type)) nfFreGeo(&s->sfgeom);
}
}  // namespace nf_SurfaceKnotStandard_cpp

int nfStdKnt(const double tol[2], int32_t iDir, NF_SURFACE* surface) {
  using namespace nf_SurfaceKnotStandard_cpp;
  if (surface == nullptr || tol == nullptr || surface->uknot == nullptr || surface->vknot == nullptr) {
    erPush(kName, 11, "illegal inputs ( surfp )");
    return 11;
  }
  if (nfFreeMesh(&surface->mesh) != 0) {
    erPush(kName, 1, "can't delete mesh");
    return 1;
  }
  NF_SURFACE* const s = surface;
  const double uk0 = s->uknot[0];
  const double uk1 = s->uknot[s->uord + s->ucpnt - 1];
  const double vk0 = s->vknot[0];
  const double vk1 = s->vknot[s->vord + s->vcpnt - 1];
  const bool bU = iDir == 0 || iDir == 2;
  const bool bV = iDir == 1 || iDir == 2;
  if (bU) {
    const int rc = StandardiseVector(s, s->uknot, s->uord, s->ucpnt, tol[1], 21);
    if (rc != 0) return rc;
  }
  if (bV) {
    const int rc = StandardiseVector(s, s->vknot, s->vord, s->vcpnt, tol[1], 31);
    if (rc != 0) return rc;
  }
  if (iDir == 2) {
    MapPatchBounds(s->plsurf, uk0, uk1, vk0, vk1);
    for (NW_CURVE** pp : {&s->u0bndcv, &s->u1bndcv, &s->v0bndcv, &s->v1bndcv})
      if (*pp != nullptr && nwStdKnt(tol, *pp) != 0) nwFreNbs(pp);
  } else {
    nfFreSfP(&s->plsurf);
    ReleaseCurves(s);
  }
  ReleaseParamCurveForm(s);
  return 0;
}
