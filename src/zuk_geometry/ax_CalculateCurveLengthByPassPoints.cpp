// The kernel's entry to the length of a whole NURBS curve.
#include "zuk_geometry/ax_CalculateCurveLengthByPassPoints.h"

#include "gr_geometry/gr_CalculateCurveLengthByPassPoints.h"

namespace ax_CalculateCurveLengthByPassPoints_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/ax_CalculateCurveLengthByPassPoints";
}  // namespace ax_CalculateCurveLengthByPassPoints_cpp

int ax_CalculateCurveLengthByPassPoints(const double* pdTol, const NW_CURVE* pzCurve,
                                        double* pdLength) {
  return gr_CalculateCurveLengthByPassPoints(pdTol, pzCurve, pdLength);
}
