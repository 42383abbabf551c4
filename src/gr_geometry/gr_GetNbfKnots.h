// Distinct knot values of one parameter direction of a NURBS surface, over
// its parameter range only, with their multiplicities.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Knot list of direction lDir (0 u, 1 v) from knot index order - 1 to knot
/// index (control-point count): *plNum ascending values in *ppdKnots and their
/// multiplicities in *pplMult (the range ends count 1), both from ts_calloc
/// and the caller's (free with ts_free or ax_free); a null ppdKnots or pplMult
/// drops that array. Knots within dTol of their group's first value are one;
/// an inner knot reaching the order shows twice (a span of length 0 between).
/// Outputs are written only on success.
/// Status: 0; 1 plNum null ("NULL pointer"); 11 order unreadable (also lDir
/// not 0 or 1); 12 control-point count unreadable; 13 an array not allocated;
/// 14 the first knot; 21 a later knot.
int gr_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                    double** ppdKnots, int32_t** pplMult);

/// gr_GetNbfKnots2 without multiplicities.
int gr_GetNbfKnots(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                   double** ppdKnots);
