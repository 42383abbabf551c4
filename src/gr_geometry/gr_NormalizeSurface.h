// Knot normalisation of a NURBS surface record: both parameter ranges onto
// [0, 1], with a second try for a range too short for the usual tolerance.
#pragma once

#include "geometry_core/nf_Surface.h"

/// nfStdKnt (pdTol, both directions, pzSurf) in place. When it refuses and a
/// range lies strictly between 1e-16 and pdTol[1], it is tried once more
/// with the pair (pdTol[0], 1e-16).
/// Status: 0; 1 null surface ("NULL pointer"); 3 refused, no range that
/// short; 4 refused again.
int gr_NormalizeSurface(const double* pdTol, NF_SURFACE* pzSurf);
