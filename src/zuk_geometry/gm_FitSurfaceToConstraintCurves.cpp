// The kernel's entries to the pole-row checks and repairs of a surface's
// control net; they add nothing to the routines they forward to.
#include "zuk_geometry/gm_FitSurfaceToConstraintCurves.h"

#include "gr_geometry/gr_CheckDgnOfSurface.h"
#include "gr_geometry/gr_CheckNbfFlagAll.h"
#include "gr_geometry/gr_MaintainDegenCpt.h"

namespace gm_FitSurfaceToConstraintCurves_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_FitSurfaceToConstraintCurves";
}  // namespace gm_FitSurfaceToConstraintCurves_cpp

int gm_CheckNbfFlagAll(const double* pdTol, double dTol, NF_SURFACE* pzSurf) {
  return gr_CheckNbfFlagAll(pdTol, dTol, pzSurf);
}

int gm_MaintainDegenCpt(const double* pdTol, int32_t lPoleU, int32_t lPoleV, NF_SURFACE* pzSurf) {
  return gr_MaintainDegenCpt(pdTol, lPoleU, lPoleV, nullptr, pzSurf, nullptr);
}

int gm_MaintainDegenCpt2(const double* pdTol, int32_t lPoleU, int32_t lPoleV, const NF_SURFACE* pzRefSurf,
                         NF_SURFACE* pzSurf, int32_t* pbChanged) {
  return gr_MaintainDegenCpt(pdTol, lPoleU, lPoleV, pzRefSurf, pzSurf, pbChanged);
}

int ax_CheckDgnOfNbf(const double* pdTol, int32_t lDir, NF_SURFACE* pzSurf, int32_t* plPole) {
  return gr_CheckDgnOfNbf(pdTol, lDir, pzSurf, plPole);
}
