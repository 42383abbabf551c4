// Moves a point of parameter space into a surface's parameter range, so that a
// 2D curve running slightly outside it still gives a point of the surface.
#pragma once

#include "geometry_core/nf_Surface.h"

/// Clamps adUv[0] into the U range unless the surface is periodic in U, and
/// adUv[1] into the V range unless it is periodic in V.
/// Status: 0; 1, 2 "null pointer" (surface, point); 3 "gm_GetSurfParamRange";
/// 4, 5 "ac_GetNbfOpnCls" in U, in V. Reported under "ax_ShutUvParamIntoSurfRange".
int ax_ShutUvParamIntoSurfRange(const NF_SURFACE* pzSurf, double* adUv);
