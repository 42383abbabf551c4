#include "geometry_core/it_Measure.h"

#include <algorithm>
#include <cmath>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_SurfProjection.h"
#include "geometry_core/nw_CurveEval.h"
#include "geometry_core/nw_KnotSpan.h"

namespace it_Measure_cpp {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// The surface point of the boundary line of direction dir at fixed, other.
int BoundaryPoint(const NF_SURFACE* s, int32_t dir, double fixed, double other, double out[3]) {
  return dir == 0 ? nfSfVect(s, fixed, other, 0, out, nullptr, nullptr)
                  : nfSfVect(s, other, fixed, 0, out, nullptr, nullptr);
}

}  // namespace it_Measure_cpp

int st_GetCurveLength(const double tol[2], double t0, double t1, const NW_CURVE* curve,
                      int32_t direction, double fixed, const NF_SURFACE* surface, double* length) {
  using namespace it_Measure_cpp;
  constexpr const char* kName = "st_GetCurveLength";
  if (length == nullptr || tol == nullptr) return erPushCode(kName, 1, "NULL pointer");
  *length = 0.0;
  if (!(t1 - t0 >= tol[1])) return 0;
  if (curve == nullptr && surface == nullptr) return erPushCode(kName, 1, "NULL pointer");
  int32_t ord = 0, is0 = 0, is1 = 0;
  const double* knot = nullptr;
  auto point = [&](double t, double out[3]) {
    if (curve != nullptr) return nwGtPtVc(tol, 0, t, curve, out, nullptr, nullptr);
    return direction == 1 ? nfGtPtVc(tol, 0, fixed, t, surface, out, nullptr, nullptr)
                          : nfGtPtVc(tol, 0, t, fixed, surface, out, nullptr, nullptr);
  };
  if (curve != nullptr) {
    if (const int rc = nwGetInt(curve, &ord, nullptr, nullptr); rc != 0) return erPushCode(kName, rc, "nwGetInt");
    if (const int rc = nwGetIs(tol, t0, &is0, curve); rc != 0) return erPushCode(kName, rc, "nwGetIs");
    if (const int rc = nwGetIs(tol, t1, &is1, curve); rc != 0) return erPushCode(kName, rc, "nwGetIs");
    knot = curve->knot;
  } else {
    int32_t uord = 0, vord = 0;
    if (const int rc = nfGetInt(surface, &uord, &vord, nullptr, nullptr, nullptr, nullptr); rc != 0) {
      return erPushCode(kName, rc, "nfGetInt");
    }
    const bool runsV = direction == 1;
    ord = runsV ? vord : uord;
    knot = runsV ? surface->vknot : surface->uknot;
    const int32_t req = runsV ? 2 : 1;
    int32_t* seg0 = &is0;
    int32_t* seg1 = &is1;
    if (const int rc = runsV ? nfGetIs(tol, req, 0.0, t0, nullptr, seg0, surface)
                             : nfGetIs(tol, req, t0, 0.0, seg0, nullptr, surface);
        rc != 0) {
      return erPushCode(kName, rc, "nfGetIs");
    }
    if (const int rc = runsV ? nfGetIs(tol, req, 0.0, t1, nullptr, seg1, surface)
                             : nfGetIs(tol, req, t1, 0.0, seg1, nullptr, surface);
        rc != 0) {
      return erPushCode(kName, rc, "nfGetIs");
    }
  }
  const int32_t steps = is1 - is0 < ord - 1 ? ord - 1 : 1;
  double prev[3];
  if (const int rc = point(t0, prev); rc != 0) return erPushCode(kName, rc, "nfGtPtVc");
  double sum = 0.0, at = t0;
  for (int32_t k = is0; k <= is1; ++k) {
    const double end = knot[k + 1];
    if (!(knot[k + 1] - knot[k] >= tol[1]) || !(end > at)) continue;
    const double h = (end - at) / steps;
    for (int32_t i = 1; i <= steps; ++i) {
      double t = i == steps ? end : at + i * h;
      const bool last = t >= t1;
      if (last) t = t1;
      double p[3];
      if (const int rc = point(t, p); rc != 0) return erPushCode(kName, rc, "nfGtPtVc");
      sum += Dist(prev, p);
      std::copy(p, p + 3, prev);
      if (last) {
        *length = sum;
        return 0;
      }
    }
    at = end;
  }
  *length = sum;
  return 0;
}

int st_CalculateBoundaryLength(const NF_SURFACE* surface, int32_t direction, double fixed,
                               const double range[2], double* length) {
  using namespace it_Measure_cpp;
  constexpr const char* kName = "st_CalculateBoundaryLength";
  if (surface == nullptr || range == nullptr || length == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  double P[3][3];
  const double at[3] = {range[0], 0.5 * (range[0] + range[1]), range[1]};
  for (int k = 0; k < 3; ++k) {
    if (BoundaryPoint(surface, direction, fixed, at[k], P[k]) != 0) {
      return erPushCode(kName, 10, "nfSfVect");
    }
  }
  *length = Dist(P[0], P[1]) + Dist(P[1], P[2]);
  return 0;
}

int st_CalcBoundaryParamAvoidingDegen(const double tol[2], double target,
                                      const NF_SURFACE* surface, const double box[4],
                                      int32_t dir, int32_t side, double* param) {
  using namespace it_Measure_cpp;
  constexpr const char* kName = "st_CalcBoundaryParamAvoidingDegen";
  if (tol == nullptr || surface == nullptr || box == nullptr || param == nullptr ||
      (dir != 0 && dir != 1)) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  const double p = box[dir + (side == 0 ? 0 : 2)];
  const double q = box[dir + (side == 0 ? 2 : 0)];
  const double mid = 0.5 * (box[dir] + box[dir + 2]);
  const double range[2] = {box[1 - dir], box[3 - dir]};
  double b = 0.0;
  for (int k = 0; k < 2; ++k) {
    double atSide[3], atMid[3];
    if (BoundaryPoint(surface, dir, p, range[k], atSide) != 0 ||
        BoundaryPoint(surface, dir, mid, range[k], atMid) != 0) {
      return erPushCode(kName, 10 + k, "nfSfVect");
    }
    const double d = Dist(atSide, atMid);
    b = std::max(b, tol[0] > 2.0 * d ? 1.0 : tol[0] / (2.0 * d));
  }
  auto at = [&](double f) { return (1.0 - f) * p + f * q; };
  if (b + tol[1] > 1.0) {
    *param = q;
    return 0;
  }
  auto lengthAt = [&](double f, double* L) {
    return st_CalculateBoundaryLength(surface, dir, at(f), range, L);
  };
  double L0 = 0.0, L1 = 0.0;
  if (lengthAt(0.0, &L0) != 0 || lengthAt(1.0, &L1) != 0) {
    return erPushCode(kName, 15, "st_CalculateBoundaryLength");
  }
  if (L0 > target) {
    *param = at(b);
    return 0;
  }
  double lo = b, hi = 1.0, Llo = 0.0, Lhi = L1;
  if (lengthAt(lo, &Llo) != 0) return erPushCode(kName, 15, "st_CalculateBoundaryLength");
  double f = hi;
  bool found = false;
  for (int step = 0; step < 100 && !found; ++step) {
    if (target >= Lhi || !(Lhi > Llo)) {
      f = 0.5 * (lo + hi);
    } else {
      f = lo + std::clamp((target - Llo) / (Lhi - Llo), 0.1, 0.9) * (hi - lo);
    }
    double L = 0.0;
    if (lengthAt(f, &L) != 0) return erPushCode(kName, 15, "st_CalculateBoundaryLength");
    if (L >= target && L < target + tol[0]) {
      found = true;
    } else if (L < target) {
      lo = f;
      Llo = L;
    } else {
      hi = f;
      Lhi = L;
    }
  }
  *param = at(found ? f : hi);
  return 0;
}

int st_CalcPointDataFromUV2(const double tol[2], NF_SURFACE* surface, const double uv[2],
                            const NW_CURVE* curve, double t, int32_t project, IT_SFCV_POINT* out) {
  using namespace it_Measure_cpp;
  constexpr const char* kName = "st_CalcPointDataFromUV2";
  if (tol == nullptr || surface == nullptr || uv == nullptr || curve == nullptr || out == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  IT_SFCV_POINT r{};
  r.t = t;
  if (nwGtPtVc(tol, 0, t, curve, r.pnt, nullptr, nullptr) != 0) return erPushCode(kName, 10, "nwGtPtVc");
  if (project != 0) {
    double foot[3];
    if (nfSfPrp1(surface, r.pnt, uv[0], uv[1], foot, &r.u, &r.v, &r.dist, nullptr) > 0) {
      return erPushCode(kName, 11, "nfSfPrp1");
    }
  } else {
    double S[3];
    if (nfSfVect(surface, uv[0], uv[1], 0, S, nullptr, nullptr) != 0) {
      return erPushCode(kName, 11, "nfSfVect");
    }
    r.u = uv[0];
    r.v = uv[1];
    r.dist = Dist(r.pnt, S);
  }
  *out = r;
  return 0;
}

int st_IsIntPntCoincident(const double tol[2], const NW_CURVE* curve, const NF_SURFACE* surface,
                          const IT_SFCV_POINT* a, const IT_SFCV_POINT* b, int32_t* coincident) {
  using namespace it_Measure_cpp;
  constexpr const char* kName = "st_IsIntPntCoincident";
  if (tol == nullptr || curve == nullptr || surface == nullptr || a == nullptr || b == nullptr ||
      coincident == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  *coincident = 0;
  const double t = tol[0];
  if (Dist(a->pnt, b->pnt) > t) return 0;
  double M[3];
  if (nwGtPtVc(tol, 0, 0.5 * (a->t + b->t), curve, M, nullptr, nullptr) != 0) {
    return erPushCode(kName, 1, "nwGtPtVc");
  }
  if (Dist(a->pnt, M) + Dist(b->pnt, M) > t) return 0;
  double Sm[3], Sa[3], Sb[3];
  if (nfSfVect(surface, 0.5 * (a->u + b->u), 0.5 * (a->v + b->v), 0, Sm, nullptr, nullptr) != 0) {
    return erPushCode(kName, 2, "nfSfVect");
  }
  if (nfSfVect(surface, a->u, a->v, 0, Sa, nullptr, nullptr) != 0) return erPushCode(kName, 3, "nfSfVect");
  if (nfSfVect(surface, b->u, b->v, 0, Sb, nullptr, nullptr) != 0) return erPushCode(kName, 4, "nfSfVect");
  if (Dist(Sa, Sm) + Dist(Sb, Sm) <= t) *coincident = 1;
  return 0;
}
