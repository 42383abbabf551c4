// The foot point of a point on one knot-span patch of a surface: a damped
// search from a start inside the patch that never leaves it, finished on the
// patch's sides when the foot lies beyond them.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Foot, (u, v), distance and side (0 inside, 1 u = U0, 2 u = U1, 3 v = V0,
/// 4 v = V1) of P on the patch [uknot[i], uknot[i+1]] × [vknot[j], vknot[j+1]]
/// from (u0, v0). Every output may be null; boundary curves found on the way
/// are kept in the surface. Status: 0; 1 null surface or P; 2, 3 knots not
/// normalised; 4 a span index out of range; 6 the search; 7 no answer after a
/// restart from the nearest sample; 22 the boundary search; 51 nfPchStPt.
int nfSfPchPrp(NF_SURFACE* surface, const double P[3], int32_t i, int32_t j, double u0, double v0,
               double foot[3], double* u, double* v, double* dist, int32_t* side);

/// nfSfPchPrp without caching anything in the surface; 22 names
/// stc_SearchNearestPointOnBoundaryCurve.
int nfcSfPchPrp(const NF_SURFACE* surface, const double P[3], int32_t i, int32_t j, double u0,
                double v0, double foot[3], double* u, double* v, double* dist, int32_t* side);
