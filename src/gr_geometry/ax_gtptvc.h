// The kernel's entry to the point and derivatives of a NURBS curve.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Point of pzCurve at dParam and, up to lNumDeriv (0..2), its first and second
/// derivatives; each output may be null. Status: that of gr_gtptvc.
int ax_gtptvc(const double* pdTol, int32_t lNumDeriv, double dParam, const NW_CURVE* pzCurve,
              double* pdPnt, double* pdD1, double* pdD2);
