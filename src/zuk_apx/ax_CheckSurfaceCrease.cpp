// Entry of the approximation passes to the surface crease test.
#include "zuk_apx/ax_CheckSurfaceCrease.h"

#include "zuk_geometry/ax_CheckSurfaceCrease.h"

namespace ax_CheckSurfaceCrease_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_apx/ax_CheckSurfaceCrease";
}  // namespace ax_CheckSurfaceCrease_cpp

int ax_CheckSurfaceCrease(const double adTol[3], NF_SURFACE* pzSurf, int32_t* plUCount,
                          double** ppdUParam, double** ppdUAngle, int32_t* plVCount,
                          double** ppdVParam, double** ppdVAngle, int32_t* plAspect) {
  return ax_CheckSurfaceCrease2(adTol, pzSurf, 0, 0, plUCount, ppdUParam, ppdUAngle, plVCount,
                                ppdVParam, ppdVAngle, plAspect);
}
