// Replacement of a rotational surface whose NURBS form approximates the turn
// by a non-rational degree-5 surface with the exact form of its analytic record.
#pragma once

#include "geometry_core/nf_Surface.h"

/// For a cylinder, cone, sphere, torus or surface of revolution (types 2 to
/// 6) that is not rational in its rotation direction, has order 6 there and
/// only inner knots of multiplicity 3, *ppzNew := the NURBS surface
/// recalculated from the analytic record (the caller's, nfFreNbf). Any other
/// surface returns 0 and leaves *ppzNew null.
/// Status: 0; 1 ppzNew null ("NULL pointer"); 2 *ppzNew not null ("should be
/// NULL"); 11 the type; 15 the rotation direction; 16 the rational flag or the
/// order; 17 the knots; 21 the recalculation failed or is not available.
int gm_AvoidNonRationalRevolution(const double* pdTol, NF_SURFACE* pzSurf, NF_SURFACE** ppzNew);
