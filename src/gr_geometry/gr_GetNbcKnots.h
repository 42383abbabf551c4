// Distinct knot values of a NURBS curve with their multiplicities; an inner
// knot of full multiplicity shows twice, marking the break of the curve.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Knot list over the whole knot vector: *plNum values (ascending) in
/// *ppdKnots and their multiplicities in *pplMult, both from ts_calloc and the
/// caller's (free with ts_free); a null ppdKnots or pplMult drops that array.
/// Knots within dTol of the first value of their group are one; an inner knot
/// reaching the order shows as two entries (order - 1 and 1). *plNum is 0
/// first; outputs are written only on success.
/// Status: 0; 1 plNum null ("NULL Pointer"); 11 nwGetInt; 12, 2 the knot, the
/// multiplicity array; 13 the first knot; 14 a later knot.
int gr_GetNbcKnots2(double dTol, const NW_CURVE* pzCurve, int32_t* plNum, double** ppdKnots,
                    int32_t** pplMult);

/// gr_GetNbcKnots2 without multiplicities.
int gr_GetNbcKnots(double dTol, const NW_CURVE* pzCurve, int32_t* plNum, double** ppdKnots);
