// The kernel's entries to the distinct knot values of one parameter direction
// of a NURBS surface.
#include "zuk_geometry/gm_GetNbfKnots.h"

#include "gr_geometry/gr_GetNbfKnots.h"

namespace gm_GetNbfKnots_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_GetNbfKnots";
}  // namespace gm_GetNbfKnots_cpp

int gm_GetNbfKnots(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                   double** ppdKnots) {
  return gr_GetNbfKnots2(dTol, pzSurf, lDir, plNum, ppdKnots, nullptr);
}

int gm_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                    double** ppdKnots, int32_t** pplMult) {
  return gr_GetNbfKnots2(dTol, pzSurf, lDir, plNum, ppdKnots, pplMult);
}
