// The kernel's entry to the parameter curve of a NURBS curve on a surface,
// with the current model's settings.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// gr_CalculateUvcForNbc with model tolerances 0 and 3 and a settings context
/// of the current model. Status: 0; a model tolerance's code; that of
/// gr_CalculateUvcForNbc.
int ax_CalculateUvcForNbc(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc);
