// The kernel's entry to the closed flag of a NURBS curve.
#include "zuk_geometry/gm_CheckNbcOpnCls.h"

#include "gr_geometry/gr_CheckNbcOpnCls.h"

int gm_CheckNbcOpnCls(const double* pdTol, double dTol, NW_CURVE* pzCurve, int32_t* plClosed) {
  return gr_CheckNbcOpnCls(pdTol, dTol, pzCurve, plClosed);
}
