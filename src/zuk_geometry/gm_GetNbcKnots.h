// The kernel's entry to the distinct knot values of a NURBS curve.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Distinct knots of the whole knot vector (values within dTol count once; an
/// inner knot of full multiplicity shows twice) into *ppdKnots (may be null),
/// which the caller frees with ax_free. gr_GetNbcKnots; its status unchanged.
int gm_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* plNum, double** ppdKnots);
