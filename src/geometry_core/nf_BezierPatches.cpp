#include "geometry_core/nf_BezierPatches.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_KnotInsert.h"
#include "geometry_core/nf_SurfaceLines.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nf_BezierPatches_cpp {

/// First span index and new point count of one direction: the spans from the
/// one of `from` to the one of `to`, where `to` within tol of the last knot
/// stands for the last knot index itself.
struct Patches {
  int32_t first;
  int32_t last;
  int32_t count;
};

Patches PatchesOf(const NF_SURFACE* s, int32_t d, int32_t first, int32_t last, double to,
                  double tol) {
  const nf_SurfaceLines_h::Lines l = nf_SurfaceLines_h::LinesOf(s, d);
  const double* K = nf_SurfaceLines_h::KnotsOf(s, d);
  const int32_t lastIndex = l.ord + l.cnt - 1;
  const bool atEnd = std::fabs(to - K[lastIndex]) < tol;
  if (atEnd) last = lastIndex;
  return {first, last, last - first + (atEnd ? 0 : 1)};
}

/// The knots of one direction: ord copies of K[first], the inner knots, ord
/// copies of K[last].
void FillKnots(const double* K, int32_t ord, const Patches& p, double* out) {
  int32_t n = 0;
  for (int32_t k = 0; k < ord; ++k) out[n++] = K[p.first];
  for (int32_t k = p.first + 1; k <= p.first + p.count - ord; ++k) out[n++] = K[k];
  for (int32_t k = 0; k < ord; ++k) out[n++] = K[p.last];
}

}  // namespace nf_BezierPatches_cpp

int nfExtractBezierPatches(const double tols[2], const double range[4], const NF_SURFACE* surface,
                           NF_SURFACE** out) {
  using namespace nf_BezierPatches_cpp;
  constexpr const char* kName = "nfExtractBezierPatches";
  if (out == nullptr || range == nullptr || tols == nullptr) return erPushCode(kName, 1, "null pointer");
  *out = nullptr;
  int32_t bezier = 0;
  if (nfIsBezierSrf(tols, surface, &bezier) != 0) return erPushCode(kName, 2, "nfIsBezierSrf");
  if (bezier != 1) return erPushCode(kName, 3, "input surface is not Bezier");
  int32_t uord = 0, vord = 0, ucpnt = 0, vcpnt = 0;
  if (nfGetInt(surface, &uord, &vord, &ucpnt, &vcpnt, nullptr, nullptr) != 0) {
    return erPushCode(kName, 4, "nfGetInt");
  }
  for (int k = 0; k < 4; ++k) {
    const int32_t d = k < 2 ? 0 : 1;
    int32_t m = 0;
    if (nfSchMnt(tols, d, range[k], surface, &m) != 0) return erPushCode(kName, 7, "nfSchMnt");
    if (m < (d == 0 ? uord : vord) - 1) {
      return erPushCode(kName, 8, "input uv param should be same as knot parameters");
    }
  }
  int32_t is = 0, js = 0, ie = 0, je = 0;
  if (nfGetIs(tols, 0, range[0], range[2], &is, &js, surface) != 0) {
    return erPushCode(kName, 11, "nfGetIs");
  }
  if (nfGetIs(tols, 0, range[1], range[3], &ie, &je, surface) != 0) {
    return erPushCode(kName, 12, "nfGetIs");
  }
  const Patches pu = PatchesOf(surface, 0, is, ie, range[1], tols[1]);
  const Patches pv = PatchesOf(surface, 1, js, je, range[3], tols[1]);
  if (pu.last == pu.first || pv.last == pv.first) return erPushCode(kName, 13, "cannot trim surface.");
  NF_SURFACE* raw = nullptr;
  if (nfAlcNbf(uord, vord, pu.count, pv.count, &raw) != 0) return erPushCode(kName, 21, "nfAlcNbf");
  NfSurfacePtr patches(raw);
  FillKnots(surface->uknot, uord, pu, patches->uknot);
  FillKnots(surface->vknot, vord, pv, patches->vknot);
  for (int32_t m = 0; m < pv.count; ++m) {
    for (int32_t l = 0; l < pu.count; ++l) {
      const std::size_t from = static_cast<std::size_t>(js + m - vord + 1) * ucpnt +
                               static_cast<std::size_t>(is + l - uord + 1);
      const std::size_t to = static_cast<std::size_t>(m) * pu.count + static_cast<std::size_t>(l);
      std::memcpy(patches->cpnt + to * 4, surface->cpnt + from * 4, 4 * sizeof(double));
    }
  }
  *out = patches.release();
  return 0;
}
