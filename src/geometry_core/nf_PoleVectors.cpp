#include "geometry_core/nf_PoleVectors.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfDiff.h"
#include "geometry_core/nf_SurfEval.h"

namespace nf_PoleVectors_cpp {

constexpr const char* kName = "nfGetVectorsOnSrf";

int Fail(int code, const char* message) {
  erPush(kName, code, message);
  return code;
}

double Length(const double v[3]) { return std::hypot(v[0], v[1], v[2]); }

void Put(const double* from, double* to) {
  if (to != nullptr) std::copy(from, from + 3, to);
}

}  // namespace nf_PoleVectors_cpp

int nfGetVectorsOnSrf(const double tol[2], const NF_SURFACE* surface, const double uv[2],
                      int32_t noFallBack, double pnt[3], double su[3], double sv[3], double nrm[3]) {
  using namespace nf_PoleVectors_cpp;
  if (tol == nullptr || surface == nullptr || uv == nullptr) return Fail(1, "NULL input");
  const bool wantU = nrm != nullptr || su != nullptr;
  const bool wantV = nrm != nullptr || sv != nullptr;
  const int reqflg = wantU && wantV ? 3 : wantV ? 2 : wantU ? 1 : 0;
  double p[3], du[3] = {0.0, 0.0, 0.0}, dv[3] = {0.0, 0.0, 0.0};
  if (nfGtPtVc(tol, reqflg, uv[0], uv[1], surface, p, du, dv) != 0) return Fail(10, "nfCtPtVc");
  if (nrm != nullptr) {
    const bool flatU = Length(du) < tol[0];
    const bool flatV = Length(dv) < tol[0];
    if (flatU && flatV) return Fail(50, "Degenerated in both directions");
    if (flatU || flatV) {
      if (noFallBack != 0) return -1;
      double d[6][3];
      if (nfSfDiff(surface, uv[0], uv[1], d) != 0) return Fail(53, "nfSfDiff");
      const double* twist = d[5];
      if (Length(twist) < tol[1]) {
        return Fail(54, "Cannnot handle the case where Duv is also degenerate");
      }
      // Past the middle of the other direction the twist points the other way round the pole.
      const double* K = flatU ? surface->vknot : surface->uknot;
      const int32_t ord = flatU ? surface->vord : surface->uord;
      const int32_t cnt = flatU ? surface->vcpnt : surface->ucpnt;
      const double mid = 0.5 * (K[ord - 1] + K[cnt]);
      const double sign = (flatU ? uv[1] : uv[0]) > mid ? -1.0 : 1.0;
      double* replaced = flatU ? du : dv;
      for (int c = 0; c < 3; ++c) replaced[c] = sign * twist[c];
    }
    const double n[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2],
                         du[0] * dv[1] - du[1] * dv[0]};
    Put(n, nrm);
  }
  Put(p, pnt);
  Put(du, su);
  Put(dv, sv);
  return 0;
}

int st_CalcNbfPoint(const double tols[2], const NF_SURFACE* surface, const double uv[2],
                    NBF_POINT* out) {
  constexpr const char* kName = "st_CalcNbfPoint";
  if (tols == nullptr || surface == nullptr || uv == nullptr || out == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  NBF_POINT p{};
  p.uv[0] = uv[0];
  p.uv[1] = uv[1];
  if (nfSfVect(surface, uv[0], uv[1], 3, p.point, p.du, p.dv) != 0) {
    return erPushCode(kName, 1, "nfSfVect");
  }
  const double cross[3] = {p.du[1] * p.dv[2] - p.du[2] * p.dv[1],
                           p.du[2] * p.dv[0] - p.du[0] * p.dv[2],
                           p.du[0] * p.dv[1] - p.du[1] * p.dv[0]};
  if (bfVecUnt(tols[1], cross, p.normal) != 0) {
    double pole[3] = {0.0, 0.0, 0.0};
    if (nfGetVectorsOnSrf(tols, surface, uv, 0, nullptr, nullptr, nullptr, pole) != 0) {
      return erPushCode(kName, 2, "nfGetVectorsOnSrf");
    }
    // Offsets along the normal are distances, so the pole normal is made unit too.
    if (bfVecUnt(tols[1], pole, p.normal) != 0) {
      for (int k = 0; k < 3; ++k) p.normal[k] = pole[k];
    }
  }
  *out = p;
  return 0;
}
