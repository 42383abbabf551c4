// The kernel's entry to the distinct knot values of a NURBS curve.
#include "zuk_geometry/gm_GetNbcKnots.h"

#include "gr_geometry/gr_GetNbcKnots.h"

namespace gm_GetNbcKnots_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_GetNbcKnots";
}  // namespace gm_GetNbcKnots_cpp

int gm_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* plNum, double** ppdKnots) {
  return gr_GetNbcKnots(dTol, pzCurve, plNum, ppdKnots);
}
