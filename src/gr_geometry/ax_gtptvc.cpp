// The kernel's entry to the point and derivatives of a NURBS curve.
#include "gr_geometry/ax_gtptvc.h"

#include "gr_geometry/gr_ThinEntries.h"

namespace ax_gtptvc_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/gr_geometry/ax_gtptvc";
}  // namespace ax_gtptvc_cpp

int ax_gtptvc(const double* pdTol, int32_t lNumDeriv, double dParam, const NW_CURVE* pzCurve,
              double* pdPnt, double* pdD1, double* pdD2) {
  return gr_gtptvc(pdTol, lNumDeriv, dParam, pzCurve, pdPnt, pdD1, pdD2);
}
