// The kernel's entry to the sample parameters of a NURBS curve.
#include "zuk_geometry/gm_SamplePointsOnCurve.h"

#include "geometry_core/nw_Breakpoints.h"

namespace gm_SamplePointsOnCurve_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_SamplePointsOnCurve";
}  // namespace gm_SamplePointsOnCurve_cpp

int gm_SamplePointsOnCurve(double dTol, const NW_CURVE* pzCurve, int32_t lPerSpan,
                           int32_t* plNum, double** ppdParam) {
  return st_GetSampleParamsOnCurve(dTol, pzCurve, lPerSpan, plNum, nullptr, ppdParam);
}
