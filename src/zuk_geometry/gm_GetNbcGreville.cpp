// The kernel's entry to the Greville abscissa of a curve's control point.
#include "zuk_geometry/gm_GetNbcGreville.h"

#include "geometry_core/nf_Greville.h"

int gm_GetNbcGreville(const NW_CURVE* pzCurve, int32_t lIndex, double* pdOut) {
  return nwGetGreville(pzCurve, lIndex, pdOut);
}
