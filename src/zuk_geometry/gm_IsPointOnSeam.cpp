// The kernel's entry to the seam side of a surface point.
#include "zuk_geometry/gm_IsPointOnSeam.h"

#include "gr_geometry/gr_IsPointOnSeam.h"

int gm_IsPointOnSeam(const double* pdTol, NF_SURFACE* pzSurf, int32_t lDir, const double* pdUv,
                     const double* pdPnt, int32_t* plOnSeam) {
  return gr_IsPointOnSeam(pdTol, pzSurf, lDir, pdUv, pdPnt, plOnSeam);
}
