// The kernel's entry to the curve through one row of a surface's control net.
#include "zuk_geometry/gm_GetNbfCptCrv.h"

#include "gr_geometry/gr_GetNbfCptCrv.h"

namespace gm_GetNbfCptCrv_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_GetNbfCptCrv";
}  // namespace gm_GetNbfCptCrv_cpp

int gm_GetNbfCptCrv(const NF_SURFACE* pzSurf, int32_t lDir, int32_t lIndex, NW_CURVE** ppCurve) {
  return gr_GetNbfCptCrv(pzSurf, lDir, lIndex, ppCurve);
}
