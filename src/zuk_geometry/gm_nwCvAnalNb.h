// An analytic curve record (line, circle, ellipse, parabola, hyperbola) as a
// NURBS curve.
#pragma once

#include "geometry_core/nw_Curve.h"

/// The core conversion nwCvAnalNb of pGeo with the pair adTol[0..1] and
/// adTol[2] as accuracy; *ppzCurve := the new curve (the caller's).
/// Status: that of nwCvAnalNb (21 a type without conversion); 1 adTol null.
int gm_nwCvAnalNb(const double adTol[3], const void* pGeo, NW_CURVE** ppzCurve);
