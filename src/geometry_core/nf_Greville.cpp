#include "geometry_core/nf_Greville.h"

#include <cmath>

#include "geometry_core/er_ErrorStack.h"

namespace nf_Greville_cpp {

int Fail(int code, const char* message) {
  erPush("nfGetGreville", code, message);
  return code;
}

double Greville(const double* knot, int32_t order, int32_t i) {
  double sum = 0.0;
  for (int32_t k = 1; k < order; ++k) sum += knot[i + k];
  return sum / (order - 1);
}

/// The last index in [0, count - 1) whose abscissa is at most t, by bisection;
/// abscissa(i, &g) returns 0 or a failure.
template <class Abscissa>
int st_Bisect(int32_t count, double t, Abscissa abscissa, int32_t* index) {
  int32_t lo = 0;
  int32_t hi = count - 1;
  int32_t probe = (lo + hi) / 2;
  while (probe != lo) {
    double g = 0.0;
    if (abscissa(probe, &g) != 0) return 1;
    if (g > t) {
      hi = probe;
    } else {
      lo = probe;
    }
    probe = (lo + hi) / 2;
  }
  *index = lo;
  return 0;
}

/// One surface direction of nfGetGrevilleIs; dir 0 u, 1 v.
int st_SurfaceDirection(const double tols[2], const NF_SURFACE* s, int32_t dir, double t,
                        int32_t* index) {
  constexpr const char* kName = "nfGetGrevilleIs";
  const double* knot = dir == 0 ? s->uknot : s->vknot;
  const int32_t ord = dir == 0 ? s->uord : s->vord;
  const int32_t cnt = dir == 0 ? s->ucpnt : s->vcpnt;
  const double a = knot[ord - 1];
  const double b = knot[cnt];
  if (t <= a && std::fabs(t - a) < tols[1]) {
    *index = 0;
    return 0;
  }
  if (t >= b && std::fabs(t - b) < tols[1]) {
    *index = cnt - 1;
    return 0;
  }
  if (t < a || t > b || std::isnan(t)) {
    return erPushCode(kName, 5 + dir, dir == 0 ? "illegal inputs ( ut )" : "illegal inputs ( vt )");
  }
  auto abscissa = [s, dir](int32_t i, double* g) {
    const int32_t pair[2] = {dir == 0 ? i : -1, dir == 1 ? i : -1};
    double out[2] = {0.0, 0.0};
    const int rc = nfGetGreville(s, pair, out);
    *g = out[dir];
    return rc;
  };
  if (st_Bisect(cnt, t, abscissa, index) != 0) {
    return erPushCode(kName, 7 + dir,
                      dir == 0 ? "error in nfGetGreville() ( u )" : "error in nfGetGreville() ( v )");
  }
  return 0;
}

}  // namespace nf_Greville_cpp

int nfGetGreville(const NF_SURFACE* surface, const int32_t index[2], double out[2]) {
  using namespace nf_Greville_cpp;
  if (surface == nullptr) return Fail(1, "NULL pointer");
  if (index == nullptr || out == nullptr) return Fail(2, "NULL pointer");
  if (index[0] >= 0) {
    if (index[0] >= surface->ucpnt) return Fail(3, "ID is out of range");
    if (surface->uord < 2) return Fail(4, "Invalid surface");
  }
  if (index[1] >= 0) {
    if (index[1] >= surface->vcpnt) return Fail(3, "ID is out of range");
    if (surface->vord < 2) return Fail(5, "Invalid surface");
  }
  if (index[0] >= 0) out[0] = Greville(surface->uknot, surface->uord, index[0]);
  if (index[1] >= 0) out[1] = Greville(surface->vknot, surface->vord, index[1]);
  return 0;
}

int nwGetGreville(const NW_CURVE* curve, int32_t index, double* out) {
  constexpr const char* kName = "nwGetGreville";
  if (curve == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (out == nullptr) return erPushCode(kName, 2, "NULL pointer");
  if (index < 0 || index >= curve->ncpnt) return erPushCode(kName, 3, "ID is out of range");
  if (curve->mord < 2) return erPushCode(kName, 4, "Invalid curve");
  *out = nf_Greville_cpp::Greville(curve->knot, curve->mord, index);
  return 0;
}

int nwGetGrevilleIs(const double tols[2], const NW_CURVE* curve, double t, int32_t* index) {
  constexpr const char* kName = "nfGetGrevilleIs";
  constexpr const char* kNull = "illegal inputs ( crvp == NULL )  ";
  if (index == nullptr || tols == nullptr) return erPushCode(kName, 1, kNull);
  *index = 0;
  if (curve == nullptr) return erPushCode(kName, 1, kNull);
  const double a = curve->knot[curve->mord - 1];
  const double b = curve->knot[curve->ncpnt];
  if (a - tols[1] < t && t <= a) return 0;
  if (b <= t && t < b + tols[1]) {
    *index = curve->ncpnt - 1;
    return 0;
  }
  if (t < a || t > b || std::isnan(t)) return erPushCode(kName, 2, "Out of Bounds                    ");
  auto abscissa = [curve](int32_t i, double* g) { return nwGetGreville(curve, i, g); };
  if (nf_Greville_cpp::st_Bisect(curve->ncpnt, t, abscissa, index) != 0) {
    return erPushCode(kName, 3, "Error in nwGetGreville()         ");
  }
  return 0;
}

int nfGetGrevilleIs(const double tols[2], const NF_SURFACE* surface, int32_t reqflg, double u,
                    double v, int32_t* uIndex, int32_t* vIndex) {
  using namespace nf_Greville_cpp;
  constexpr const char* kName = "nfGetGrevilleIs";
  const bool askU = reqflg == 0 || reqflg == 1;
  const bool askV = reqflg == 0 || reqflg == 2;
  if (askU) {
    if (uIndex == nullptr) return erPushCode(kName, 1, "illegal inputs ( useg )");
    *uIndex = 0;
  }
  if (askV) {
    if (vIndex == nullptr) return erPushCode(kName, 2, "illegal inputs ( vseg )");
    *vIndex = 0;
  }
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 3, "illegal inputs ( surfp )");
  if (!askU && !askV) return erPushCode(kName, 4, "illegal inputs ( reqflg )");
  if (askU) {
    if (const int rc = st_SurfaceDirection(tols, surface, 0, u, uIndex); rc != 0) return rc;
  }
  if (askV) {
    if (const int rc = st_SurfaceDirection(tols, surface, 1, v, vIndex); rc != 0) return rc;
  }
  return 0;
}
