// Pole flags of a NURBS surface per parameter direction, decided from the
// geometry when still unknown.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Pole flags of pzSurf (0 none, 1 at the start, 2 at the end, 3 both): a
/// flag still -1 is decided by gr_CheckDgnOfNbf for its direction and stored
/// unless bNoStore is non-zero. Each output may be null.
/// Status: 0; 11 reading u; 12 deciding u; 13 storing u; 21 reading v; 22
/// deciding v; 23 storing v.
int gr_CheckNbfPole2(const double* pdTol, NF_SURFACE* pzSurf, int32_t bNoStore, int32_t* plPoleU,
                     int32_t* plPoleV);

/// gr_CheckNbfPole2 with bNoStore 0.
int gr_CheckNbfPole(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plPoleU, int32_t* plPoleV);
