#include "geometry_core/nw_KnotSpan.h"

#include <cmath>

#include "geometry_core/er_ErrorStack.h"

namespace nw_KnotSpan_cpp {

/// Span of t in K of order k with n control points, or false when t lies
/// outside [K[k - 1], K[n]] by eu or more. NaN is outside: no span describes it.
bool FindSpan(const double* K, int32_t k, int32_t n, double t, double eu, int32_t* span) {
  const double a = K[k - 1];
  const double b = K[n];
  if (t < a && std::fabs(t - a) < eu) {
    *span = k - 1;
    return true;
  }
  if (t > b && std::fabs(t - b) < eu) {
    *span = n - 1;
    return true;
  }
  if (!(a <= t && t <= b)) return false;
  int32_t lo = k - 1;
  int32_t hi = n;
  for (int32_t mid = (lo + hi) / 2; mid != lo; mid = (lo + hi) / 2) {
    if (K[mid] > t) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  *span = lo;
  return true;
}

}  // namespace nw_KnotSpan_cpp

int nwGetIs(const double tols[2], double t, int32_t* span, const NW_CURVE* curve) {
  using namespace nw_KnotSpan_cpp;
  constexpr const char* kName = "nwGetIs";
  if (span != nullptr) *span = 0;
  if (curve == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvp == NULL )  ");
  if (tols == nullptr || span == nullptr) return erPushCode(kName, 1, "NULL pointer");
  if (!FindSpan(curve->knot, curve->mord, curve->ncpnt, t, tols[1], span)) {
    return erPushCode(kName, 2, "Out of Bounds                    ");
  }
  return 0;
}

int nfGetIs(const double tols[2], int32_t reqflg, double u, double v, int32_t* useg, int32_t* vseg,
            const NF_SURFACE* surface) {
  using namespace nw_KnotSpan_cpp;
  constexpr const char* kName = "nfGetIs";
  const bool askU = reqflg == 0 || reqflg == 1;
  const bool askV = reqflg == 0 || reqflg == 2;
  if (askU) {
    if (useg == nullptr) return erPushCode(kName, 1, "illegal inputs ( useg )");
    *useg = 0;
  }
  if (askV) {
    if (vseg == nullptr) return erPushCode(kName, 2, "illegal inputs ( vseg )");
    *vseg = 0;
  }
  if (surface == nullptr || tols == nullptr) return erPushCode(kName, 3, "illegal inputs ( surfp )");
  if (!askU && !askV) return erPushCode(kName, 4, "illegal inputs ( reqflg )");
  if (askU && !FindSpan(surface->uknot, surface->uord, surface->ucpnt, u, tols[1], useg)) {
    return erPushCode(kName, 5, "illegal inputs ( ut )");
  }
  if (askV && !FindSpan(surface->vknot, surface->vord, surface->vcpnt, v, tols[1], vseg)) {
    return erPushCode(kName, 6, "illegal inputs ( vt )");
  }
  return 0;
}

int nwSchMnt(const double tols[2], double t, const NW_CURVE* curve, int32_t* mult) {
  using namespace nw_KnotSpan_cpp;
  constexpr const char* kName = "nwSchMnt";
  if (mult != nullptr) *mult = 0;
  if (curve == nullptr || tols == nullptr || mult == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( crvp )          ");
  }
  int32_t s = 0;
  if (nwGetIs(tols, t, &s, curve) != 0) return erPushCode(kName, 2, "error in nwGetIs()");
  const double eu = tols[1];
  const double* K = curve->knot;
  const int32_t last = curve->mord + curve->ncpnt - 1;
  int32_t left = 0;
  if (std::fabs(K[s] - t) < eu) {
    left = 1;
    for (int32_t j = s - 1; j >= 0 && t - K[j] < eu; --j) ++left;
  }
  int32_t right = 0;
  if (std::fabs(K[s + 1] - t) < eu) {
    right = 1;
    for (int32_t j = s + 2; j <= last && K[j] - t < eu; ++j) ++right;
  }
  *mult = left + right;
  return 0;
}

int nfSchMnt2(const double tols[2], int32_t dirflg, int32_t start, double t,
              const NF_SURFACE* surface, int32_t* mult) {
  using namespace nw_KnotSpan_cpp;
  constexpr const char* kName = "nfSchMnt2";
  if (mult != nullptr) *mult = 0;
  if (dirflg != 0 && dirflg != 1) return erPushCode(kName, 1, "illegal inputs ( dirflg )");
  if (surface == nullptr || tols == nullptr || mult == nullptr) {
    return erPushCode(kName, 2, "illegal inputs ( surfp )");
  }
  const double* K = dirflg == 0 ? surface->uknot : surface->vknot;
  const int64_t nknot = dirflg == 0 ? static_cast<int64_t>(surface->uord) + surface->ucpnt
                                    : static_cast<int64_t>(surface->vord) + surface->vcpnt;
  if (start < 0 || start >= nknot) return erPushCode(kName, 3, "invalid input");
  int32_t count = 0;
  for (int64_t j = start; j < nknot; ++j) {
    if (std::fabs(t - K[j]) < tols[1]) ++count;
  }
  *mult = count;
  return 0;
}
