#include "geometry_core/nf_PlaneProjection.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsPlaneCoordinated.h"
#include "geometry_core/nf_SurfDiff.h"
#include "geometry_core/nf_TolerancePair.h"

namespace nf_PlaneProjection_cpp {

/// t clamped into [lo, hi]; *flag 1 when it was below, 2 above, 0 inside.
double ClampWithFlag(double t, double lo, double hi, int32_t* flag) {
  *flag = t < lo ? 1 : t > hi ? 2 : 0;
  return std::clamp(t, lo, hi);
}

}  // namespace nf_PlaneProjection_cpp

int nfPlnPrp(const double tol[2], const NF_PLANE* form, const double P[3], double foot[3],
             double* x, double* y, double* dist, int32_t* xflag, int32_t* yflag) {
  using namespace nf_PlaneProjection_cpp;
  if (tol == nullptr || form == nullptr || P == nullptr || foot == nullptr) {
    return erPushCode("nfPlnPrp", 1, "bad input arguments");
  }
  double rel[3];
  for (int k = 0; k < 3; ++k) rel[k] = P[k] - form->origin[k];
  const double* X = form->u_vec;
  const double* Y = form->v_vec;
  int32_t fx = 0, fy = 0;
  const double px = ClampWithFlag(rel[0] * X[0] + rel[1] * X[1] + rel[2] * X[2], form->ubgn,
                                  form->uend, &fx);
  const double py = ClampWithFlag(rel[0] * Y[0] + rel[1] * Y[1] + rel[2] * Y[2], form->vbgn,
                                  form->vend, &fy);
  for (int k = 0; k < 3; ++k) foot[k] = form->origin[k] + px * X[k] + py * Y[k];
  if (x != nullptr) *x = px;
  if (y != nullptr) *y = py;
  if (dist != nullptr) *dist = std::hypot(P[0] - foot[0], P[1] - foot[1], P[2] - foot[2]);
  if (xflag != nullptr) *xflag = fx;
  if (yflag != nullptr) *yflag = fy;
  return 0;
}

int st_PrpPlaneSurf(const NF_WORK_SURF* work, const double P[3], double foot[3], double* u,
                    double* v, double* dist, int32_t* boundary, int32_t derivFlag,
                    double record[6][3]) {
  if (work == nullptr || work->surface == nullptr || P == nullptr) return -1;
  const NF_SURFACE& s = *work->surface;
  if (s.type != NF_TYPE_PLANE) return -1;
  if (s.sfgeom == nullptr) return -2;
  const auto* form = static_cast<const NF_PLANE*>(s.sfgeom);
  double tol[2];
  nfGetTol(tol, nullptr);
  int32_t rectangle = 0;
  if (nfIsPlaneCoordinated(tol, &s, nullptr, nullptr, nullptr, &rectangle) != 0) return 5;
  if (rectangle == 0) return 9;
  const double width = form->uend - form->ubgn, height = form->vend - form->vbgn;
  if (std::fabs(width) < tol[1] || std::fabs(height) < tol[1]) return 10;
  double S[3], x = 0.0, y = 0.0, d = 0.0;
  int32_t xflag = 0, yflag = 0;
  if (nfPlnPrp(tol, form, P, S, &x, &y, &d, &xflag, &yflag) != 0) return 10;
  const double uf = s.uknot[0], ul = s.uknot[s.uord + s.ucpnt - 1];
  const double vf = s.vknot[0], vl = s.vknot[s.vord + s.vcpnt - 1];
  const double pu = uf + (x - form->ubgn) / width * (ul - uf);
  const double pv = vf + (y - form->vbgn) / height * (vl - vf);
  if (derivFlag != 0 && record != nullptr && nfSfDiff(&s, pu, pv, record) != 0) return 11;
  if (foot != nullptr) std::copy(S, S + 3, foot);
  if (u != nullptr) *u = pu;
  if (v != nullptr) *v = pv;
  if (dist != nullptr) *dist = d;
  if (boundary != nullptr) *boundary = yflag != 0 ? yflag + 2 : xflag;
  return 0;
}
