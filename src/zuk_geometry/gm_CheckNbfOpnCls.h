// The kernel's entry to the closed flags of a NURBS surface (0 open, 1 closed).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Forwards to gr_CheckNbfOpnCls (pdTol, dTol, pzSurf, plClsU, plClsV).
/// Status: that of gr_CheckNbfOpnCls.
int gm_CheckNbfOpnCls(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t* plClsU, int32_t* plClsV);
