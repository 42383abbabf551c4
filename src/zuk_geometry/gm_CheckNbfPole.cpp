// The kernel's entry to the pole flags of a NURBS surface.
#include "zuk_geometry/gm_CheckNbfPole.h"

#include "gr_geometry/gr_CheckNbfPole.h"

namespace gm_CheckNbfPole_cpp {
[[maybe_unused]] constexpr const char* kSrc = "src/zuk_geometry/gm_CheckNbfPole";
}  // namespace gm_CheckNbfPole_cpp

int gm_CheckNbfPole(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plPoleU, int32_t* plPoleV) {
  return gr_CheckNbfPole(pdTol, pzSurf, plPoleU, plPoleV);
}
