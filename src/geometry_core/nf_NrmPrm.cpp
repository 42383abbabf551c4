#include "geometry_core/nf_NrmPrm.h"

#include <cmath>
#include <cstddef>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Tolerance.h"

namespace nf_NrmPrm_cpp {

/// Writes the knots of one direction mapped onto [0, 1] as tracked writes.
void st_MapKnots(const double* from, int32_t count, double lo, double hi, double* to,
                 NH_MODIFY_TRACKER* tracker) {
  for (int32_t i = 0; i < count; ++i) nhTrackedSet(tracker, &to[i], (from[i] - lo) / (hi - lo));
}

}  // namespace nf_NrmPrm_cpp

int nfNrmPrm(const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nf_NrmPrm_cpp;
  constexpr const char* kName = "nfNrmPrm";
  if (out != nullptr) *out = nullptr;
  if (surface == nullptr || out == nullptr) {
    return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  }
  const int32_t nu = surface->uord + surface->ucpnt;
  const int32_t nv = surface->vord + surface->vcpnt;
  const double u0 = surface->uknot[0];
  const double u1 = surface->uknot[nu - 1];
  const double v0 = surface->vknot[0];
  const double v1 = surface->vknot[nv - 1];
  const double knotTol = nhGetKnotTol();
  if (std::fabs(u1 - u0) < knotTol) return erPushCode(kName, 2, "u knot are degenerated");
  if (std::fabs(v1 - v0) < knotTol) return erPushCode(kName, 3, "v knot are degenerated");
  NF_SURFACE* raw = nullptr;
  if (nfAlcNbf(surface->uord, surface->vord, surface->ucpnt, surface->vcpnt, &raw) != 0) {
    return erPushCode(kName, 4, "err in nfAlcNbf()");
  }
  NfSurfacePtr copy(raw);
  NH_MODIFY_TRACKER* tracker = &copy->tracker;
  st_MapKnots(surface->uknot, nu, u0, u1, copy->uknot, tracker);
  st_MapKnots(surface->vknot, nv, v0, v1, copy->vknot, tracker);
  const std::size_t components = static_cast<std::size_t>(surface->ucpnt) * surface->vcpnt * 4;
  for (std::size_t i = 0; i < components; ++i) nhTrackedSet(tracker, &copy->cpnt[i], surface->cpnt[i]);
  *out = copy.release();
  return 0;
}
