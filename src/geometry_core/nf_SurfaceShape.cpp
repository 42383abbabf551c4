#include "geometry_core/nf_SurfaceShape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/ap_RefIsoCurve.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_IsoCurve.h"
#include "geometry_core/nf_PatchBox.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nf_Tolerance.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_RecordFlag.h"

namespace nf_SurfaceShape_cpp {

double Dist(const double a[3], const double b[3]) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// Control point (iu, iv) divided by its weight; false when |w| < zero.
bool Cartesian(const NF_SURFACE& s, std::size_t iu, std::size_t iv, double zero, double out[3]) {
  const double* p = s.cpnt + (iv * static_cast<std::size_t>(s.ucpnt) + iu) * 4;
  if (std::fabs(p[3]) < zero) return false;
  for (int c = 0; c < 3; ++c) out[c] = p[c] / p[3];
  return true;
}

/// Boundary b of the net (0 u start, 1 u end, 2 v start, 3 v end).
struct Boundary {
  const NF_SURFACE* s;
  int b;
  bool AlongV() const { return b < 2; }
  int32_t Count() const { return AlongV() ? s->vcpnt : s->ucpnt; }
  int32_t Order() const { return AlongV() ? s->vord : s->uord; }
  /// Cartesian point m along the boundary; false for a weight below zero.
  bool Point(int32_t m, double zero, double out[3]) const {
    const auto mm = static_cast<std::size_t>(m);
    switch (b) {
      case 0: return Cartesian(*s, 0, mm, zero, out);
      case 1: return Cartesian(*s, static_cast<std::size_t>(s->ucpnt - 1), mm, zero, out);
      case 2: return Cartesian(*s, mm, 0, zero, out);
      default: return Cartesian(*s, mm, static_cast<std::size_t>(s->vcpnt - 1), zero, out);
    }
  }
};

/// *degenerate := some k - 1 consecutive segments of the boundary are together
/// shorter than εp. 0, or the weight code pushed.
int CollapsesSomewhere(const double tol[2], const Boundary& bd, int32_t* degenerate) {
  constexpr int kMaxWindow = 24;  // orders run up to 25
  *degenerate = 0;
  const int32_t n = bd.Count();
  const int32_t k = bd.Order();
  if (k < 2 || n < k || k - 1 > kMaxWindow) return 0;
  const int firstCode = 4 * bd.b + 2;
  double prev[3];
  if (!bd.Point(0, tol[1], prev)) return erPushCode("nfCkDgNf", firstCode, "weight of ctrl pnt is almost zero");
  double window[kMaxWindow] = {};
  for (int32_t i = 1; i < n; ++i) {
    double p[3];
    if (!bd.Point(i, tol[1], p)) {
      return erPushCode("nfCkDgNf", firstCode + 1, "weight of ctrl pnt is almost zero");
    }
    window[(i - 1) % (k - 1)] = Dist(prev, p);
    std::copy(p, p + 3, prev);
    if (i < k - 1) continue;
    double sum = 0.0;
    for (int w = 0; w < k - 1; ++w) sum += window[w];
    if (sum < tol[0]) {
      *degenerate = 1;
      return 0;
    }
  }
  return 0;
}

/// *diagonal := the box diagonal of the boundary's Cartesian points; 0, or the
/// weight code pushed (firstCode for the first point, + 1 for a later one).
int BoxDiagonal(const double tol[2], const Boundary& bd, int firstCode, double* diagonal) {
  double lo[3], hi[3];
  for (int32_t m = 0; m < bd.Count(); ++m) {
    double p[3];
    if (!bd.Point(m, tol[1], p)) {
      return erPushCode("st_GetPoleFlag", m == 0 ? firstCode : firstCode + 1, "zero of netative weight.");
    }
    for (int c = 0; c < 3; ++c) {
      lo[c] = m == 0 ? p[c] : std::min(lo[c], p[c]);
      hi[c] = m == 0 ? p[c] : std::max(hi[c], p[c]);
    }
  }
  *diagonal = Dist(lo, hi);
  return 0;
}

/// The pole flag of one direction from its start and end boundaries.
int PoleFlagOf(const double tol[2], const NF_SURFACE* s, bool uDirection, int32_t* flag) {
  const int b0 = uDirection ? 0 : 2;
  const int firstCode = uDirection ? 3 : 7;
  double d0 = 0.0;
  double d1 = 0.0;
  if (const int rc = BoxDiagonal(tol, Boundary{s, b0}, firstCode, &d0); rc != 0) return rc;
  if (const int rc = BoxDiagonal(tol, Boundary{s, b0 + 1}, firstCode + 2, &d1); rc != 0) return rc;
  const bool atStart = d0 < tol[0];
  const bool atEnd = d1 < tol[0];
  *flag = atStart && atEnd ? 3 : atStart ? 1 : atEnd ? 2 : 0;
  return 0;
}

/// *closed := 0 as soon as the two opposite boundaries of the direction part
/// by more than εp at a sample. 0, or an evaluation code pushed.
int MeetsItself(const double tol[2], const NF_SURFACE* s, bool uDirection, int firstCode,
                int32_t* closed) {
  const double* K = uDirection ? s->vknot : s->uknot;
  const int32_t ord = uDirection ? s->vord : s->uord;
  const int32_t cnt = uDirection ? s->vcpnt : s->ucpnt;
  const double* F = uDirection ? s->uknot : s->vknot;
  const double f0 = F[(uDirection ? s->uord : s->vord) - 1];
  const double f1 = F[uDirection ? s->ucpnt : s->vcpnt];
  const int32_t steps = std::max(ord - 1, 1);
  for (int32_t span = ord - 1; span < cnt; ++span) {
    const double a = K[span];
    const double b = K[span + 1];
    if (b - a < tol[1]) continue;
    for (int32_t m = 0; m <= steps; ++m) {
      const double t = m == steps ? b : a + m * (b - a) / steps;
      double p[2][3];
      for (int e = 0; e < 2; ++e) {
        const double f = e == 0 ? f0 : f1;
        const double u = uDirection ? f : t;
        const double v = uDirection ? t : f;
        if (nfGtPtVc(tol, 0, u, v, s, p[e], nullptr, nullptr) != 0) {
          return erPushCode("nfCkCycl", firstCode + e, "err in nfGtPtVc()");
        }
      }
      if (Dist(p[0], p[1]) > tol[0]) {
        *closed = 0;
        return 0;
      }
    }
  }
  return 0;
}

/// Boundary curve edgflg cached with its polynomial form; 0 or 11, 12 pushed.
int st_SetPolynomialBoundaryCurve(NF_SURFACE* s, int32_t edgflg) {
  constexpr const char* kName = "st_SetPolynomialBoundaryCurve";
  if (nfEdgeCv(s, edgflg, nullptr, nullptr) != 0) return erPushCode(kName, 11, "err in nfEdgeCv()");
  NW_CURVE* const slots[4] = {s->u0bndcv, s->u1bndcv, s->v0bndcv, s->v1bndcv};
  if (ac_PrepareNbcPolynomial(slots[edgflg - 1]) != 0) {
    return erPushCode(kName, 12, "err in ac_PrepareNbcPolynomial()");
  }
  return 0;
}

}  // namespace nf_SurfaceShape_cpp

int nfCkDgNf(const double tol[2], const NF_SURFACE* surface, int32_t* u0, int32_t* u1,
             int32_t* v0, int32_t* v1) {
  using namespace nf_SurfaceShape_cpp;
  int32_t* const outs[4] = {u0, u1, v0, v1};
  if (tol == nullptr || surface == nullptr || u0 == nullptr || u1 == nullptr || v0 == nullptr ||
      v1 == nullptr) {
    return erPushCode("nfCkDgNf", 1, "illegal inputs ( surfp == NULL )");
  }
  for (int32_t* out : outs) *out = 0;
  for (int b = 0; b < 4; ++b) {
    if (const int rc = CollapsesSomewhere(tol, Boundary{surface, b}, outs[b]); rc != 0) return rc;
  }
  return 0;
}

int nfCkCycl(const double tol[2], const NF_SURFACE* surface, int32_t* uclosed, int32_t* vclosed) {
  using namespace nf_SurfaceShape_cpp;
  if (tol == nullptr || surface == nullptr || uclosed == nullptr || vclosed == nullptr) {
    return erPushCode("nfCkCycl", 1, "illegal inputs ( surfp )");
  }
  *uclosed = 1;
  *vclosed = 1;
  if (const int rc = MeetsItself(tol, surface, true, 2, uclosed); rc != 0) return rc;
  return MeetsItself(tol, surface, false, 5, vclosed);
}

int st_GetPoleFlag(const double tol[2], const NF_SURFACE* surface, int32_t* uflag, int32_t* vflag) {
  using namespace nf_SurfaceShape_cpp;
  constexpr const char* kName = "st_GetPoleFlag";
  if (tol == nullptr) return erPushCode(kName, 1, "No input tole ?");
  if (surface == nullptr) return erPushCode(kName, 2, "No input NURBS surface ?");
  if (uflag != nullptr) {
    *uflag = surface->upolflg;
    if (*uflag == -1) {
      if (const int rc = PoleFlagOf(tol, surface, true, uflag); rc != 0) return rc;
    }
  }
  if (vflag != nullptr) {
    *vflag = surface->vpolflg;
    if (*vflag == -1) {
      if (const int rc = PoleFlagOf(tol, surface, false, vflag); rc != 0) return rc;
    }
  }
  return 0;
}

int nfwStPolF(const double tol[2], NF_WORK_SURF* work) {
  using namespace nf_SurfaceShape_cpp;
  constexpr const char* kName = "nfwStPolF";
  if (work == nullptr || tol == nullptr) return erPushCode(kName, 1, "pzWorkSurf == NULL");
  const NF_SURFACE* s = work->surface;
  if (s == nullptr) return erPushCode(kName, 2, "pzNbf == NULL");
  int32_t u = s->upolflg != -1 ? s->upolflg : work->upolflg;
  int32_t v = s->vpolflg != -1 ? s->vpolflg : work->vpolflg;
  // st_GetPoleFlag computes only where the surface has no flag, so it is
  // asked just for what the work does not know either.
  if (st_GetPoleFlag(tol, s, u == -1 ? &u : nullptr, v == -1 ? &v : nullptr) != 0) {
    return erPushCode(kName, 11, "err in st_GetPoleFlag()");
  }
  work->upolflg = u;
  work->vpolflg = v;
  return 0;
}

int nfGetRangeOfUvVector(const double tol[2], double angle, int32_t check, int32_t direction,
                         const NF_SURFACE* surface, int32_t* inside, double* angleOut,
                         double axis[3]) {
  using namespace nf_SurfaceShape_cpp;
  constexpr const char* kName = "nfGetRangeOfUvVector";
  if (tol == nullptr || surface == nullptr) return erPushCode(kName, 1, "null pointer");
  if (check != 0 && !(angle >= 0.0 && angle <= std::numbers::pi)) {
    return erPushCode(kName, 2, "invalid input");
  }
  if (direction != 0 && direction != 1) return erPushCode(kName, 3, "specify uv direction");
  const double zero = tol[1];
  const bool alongU = direction == 0;
  const int32_t along = alongU ? surface->ucpnt : surface->vcpnt;
  const int32_t rows = alongU ? surface->vcpnt : surface->ucpnt;
  const auto point = [&](int32_t i, int32_t row, double out[3]) {
    const auto a = static_cast<std::size_t>(i);
    const auto r = static_cast<std::size_t>(row);
    return alongU ? Cartesian(*surface, a, r, zero, out) : Cartesian(*surface, r, a, zero, out);
  };

  double V[3] = {0.0, 0.0, 0.0};
  for (int32_t row = 0; row < rows; ++row) {
    double first[3], last[3];
    if (!point(0, row, first) || !point(along - 1, row, last)) {
      return erPushCode(kName, 4, "zero weight");
    }
    for (int c = 0; c < 3; ++c) V[c] += last[c] - first[c];
  }
  const double length = std::hypot(V[0], V[1], V[2]);
  if (!(length >= zero)) return erPushCode(kName, -1, "axis vector of cone is suspicious");
  for (double& c : V) c /= length;

  const double b = check != 0 ? std::cos(angle) : -1.0;
  const double c2 = check != 0 ? b * b : -1.0;
  int32_t in = 1;
  double e = 0.0;
  double f = 0.0;
  bool stop = false;
  for (int32_t row = 0; row < rows && !stop; ++row) {
    double prev[3];
    if (!point(0, row, prev)) return erPushCode(kName, 11, "zero weight");
    for (int32_t i = 1; i < along && !stop; ++i) {
      double p[3];
      if (!point(i, row, p)) return erPushCode(kName, 11, "zero weight");
      const double w[3] = {p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]};
      std::copy(p, p + 3, prev);
      const double ww = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
      if (!(std::sqrt(ww) >= zero)) continue;
      const double l = V[0] * w[0] + V[1] * w[1] + V[2] * w[2];
      double h = l * l / ww;
      if (h > 1.0 + zero) return erPushCode(kName, 12, "internal error");
      h = std::min(h, 1.0 - zero);
      bool violates = false;
      if (l > 0.0) {
        e = std::max(e, h);
        violates = b > 0.0 && h < c2;
      } else {
        f = std::max(f, h);
        violates = b > 0.0 || h > c2;
      }
      if (violates) {
        in = 0;
        stop = check != 0;
      }
    }
  }
  double result = 0.0;
  if (f > 0.0) {
    result = std::numbers::pi - std::acos(std::sqrt(f));
  } else if (e > 0.0) {
    result = std::acos(std::sqrt(e));
  } else {
    return erPushCode(kName, 11, "invalid curve");
  }
  if (inside != nullptr) *inside = in;
  if (angleOut != nullptr) *angleOut = result;
  if (axis != nullptr) std::copy(V, V + 3, axis);
  return 0;
}

int nfPrepareConstSurface(NF_SURFACE* surface, int32_t closedFlag, int32_t boxFlag) {
  using namespace nf_SurfaceShape_cpp;
  constexpr const char* kName = "nfPrepareConstSurface";
  const double tol[2] = {nhGetFitTol(), nhGetKnotTol()};
  if (ac_PrepareNbfPolynomial(surface) != 0) {
    return erPushCode(kName, 11, "err in ac_PrepareNbfPolynomial()");
  }
  for (int32_t edge = 1; edge <= 4; ++edge) {
    if (st_SetPolynomialBoundaryCurve(surface, edge) != 0) {
      return erPushCode(kName, 12, "err in st_SetPolynomialBoundaryCurve()");
    }
  }
  if (nfStPolF(tol, surface) != 0) return erPushCode(kName, 13, "err in nfStPolF()");
  if (nfStRatF(tol, surface) != 0) return erPushCode(kName, 14, "err in nfStRatF()");
  if (closedFlag != 0 && nfStClsF(tol, surface) != 0) return erPushCode(kName, 15, "err in nfStClsF()");
  if (boxFlag != 0 && nfPrepareNbfMmb(tol, surface) != 0) {
    return erPushCode(kName, 16, "err in nfPrepareNbfMmb()");
  }
  return 0;
}

int nfSetIsoCurveCptData(int32_t direction, int32_t index, NF_SURFACE* surface,
                         const NW_CURVE* curve) {
  using namespace nf_SurfaceShape_cpp;
  constexpr const char* kName = "(nfSetIsoCurveCptData)";
  switch (direction) {
    case 0:
      if (ap_usetcp(index, surface, curve) != 0) return erPushCode(kName, 11, "ap_usetcp");
      return 0;
    case 1:
      if (ap_vsetcp(index, surface, curve) != 0) return erPushCode(kName, 12, "ap_vsetcp");
      return 0;
    default:
      return erPushCode(kName, 1, "Invalid UV");
  }
}

int piCptType(int32_t* out) {
  using namespace nf_SurfaceShape_cpp;
  if (out == nullptr) return erPushCode("piCptType", 1, "NULL pointer");
  const NhRevSegment* rev = nhRefRevSegment();
  *out = rev != nullptr ? rev->iCptType : 0;
  return 0;
}
