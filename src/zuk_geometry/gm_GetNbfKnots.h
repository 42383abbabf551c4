// The kernel's entries to the distinct knot values of one parameter direction
// of a NURBS surface.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Distinct knots of direction lDir (0 u, 1 v) over the parameter range
/// (values within dTol count once; an inner knot of full multiplicity shows
/// twice) into *ppdKnots (may be null), which the caller frees with ax_free.
/// gr_GetNbfKnots2 with no multiplicities; its status unchanged.
int gm_GetNbfKnots(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                   double** ppdKnots);

/// The same with the multiplicities in *pplMult (may be null).
int gm_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurf, int32_t lDir, int32_t* plNum,
                    double** ppdKnots, int32_t** pplMult);
