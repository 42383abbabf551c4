// The cached length of a curve element: measured once from its geometry, then
// read back until something resets the cache.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// *pdLength (may be null) := the element's length. A length type of 0 (not
/// yet known) measures the whole curve precisely and stores it with type 2; any
/// other type returns the stored length. Status: 0 or the failed callee's code,
/// reported under "ax_clcvln" with the callee's name.
int ax_clcvln(_AX_CURVE* pzCurve, double* pdLength);

/// The geometry core's short-curve test nwIsShortCurve2, same arguments.
int gm_IsShortCurve2(const double adTol[2], double dThreshold, const NW_CURVE* pzCurve, int32_t bWhole, double dT0,
                     double dT1, int32_t bPrecise, int32_t* pbShort, double* pdLength, int32_t* pbPrecise);
