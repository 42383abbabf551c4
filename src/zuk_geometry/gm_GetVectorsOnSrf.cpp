// The kernel's entry to the point, tangents and normal of a NURBS surface.
#include "zuk_geometry/gm_GetVectorsOnSrf.h"

#include "geometry_core/nf_PoleVectors.h"

namespace gm_GetVectorsOnSrf_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_GetVectorsOnSrf";
}  // namespace gm_GetVectorsOnSrf_cpp

int gm_GetVectorsOnSrf(const double* pdTol, const NF_SURFACE* pzSurf, const double adUv[2], double* pdPnt,
                       double* pdSu, double* pdSv, double* pdNrm) {
  return nfGetVectorsOnSrf(pdTol, pzSurf, adUv, 0, pdPnt, pdSu, pdSv, pdNrm);
}
