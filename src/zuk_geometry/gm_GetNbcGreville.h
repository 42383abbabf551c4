// The kernel's entry to the Greville abscissa of a curve's control point.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// nwGetGreville: *pdOut := the Greville abscissa of control point lIndex.
/// Its status unchanged (1 null curve, 2 null output, 3 index out of range,
/// 4 order below 2).
int gm_GetNbcGreville(const NW_CURVE* pzCurve, int32_t lIndex, double* pdOut);
