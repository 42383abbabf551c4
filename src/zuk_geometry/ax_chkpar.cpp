// The kernel's test whether two vectors run parallel within an angle.
#include "zuk_geometry/ax_chkpar.h"

#include "gr_geometry/gr_chkpar.h"

int ax_chkpar(const double* pdTol, double dTolAngle, const double* pdVec1, const double* pdVec2,
              int32_t* plParallel) {
  return gr_chkpar(pdTol, dTolAngle, pdVec1, pdVec2, plParallel);
}
