// The kernel's entry to the pole flags of a NURBS surface with a storing mode.
#include "zuk_apx/gm_CheckNbfPole2.h"

#include "gr_geometry/gr_CheckNbfPole.h"

int gm_CheckNbfPole2(const double* pdTol, NF_SURFACE* pzSurf, int32_t iMode, int32_t* plPoleU, int32_t* plPoleV) {
  return gr_CheckNbfPole2(pdTol, pzSurf, iMode, plPoleU, plPoleV);
}
