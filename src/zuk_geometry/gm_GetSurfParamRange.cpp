// The kernel's entry to the parameter ranges of a NURBS surface.
#include "zuk_geometry/gm_GetSurfParamRange.h"

#include "gr_geometry/gr_ThinEntries.h"

namespace gm_GetSurfParamRange_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_GetSurfParamRange";
}  // namespace gm_GetSurfParamRange_cpp

int gm_GetSurfParamRange(const NF_SURFACE* pzSurf, double* pdU0, double* pdU1, double* pdV0,
                         double* pdV1) {
  return gr_GetSurfParamRange(pzSurf, pdU0, pdU1, pdV0, pdV1);
}
