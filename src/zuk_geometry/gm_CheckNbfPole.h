// The kernel's entry to the pole flags of a NURBS surface.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Pole flags of pzSurf per direction (0 none, 1 at the start, 2 at the end,
/// 3 both), decided and stored when still unknown; each output may be null.
/// gr_CheckNbfPole; its status unchanged (0; 11 to 13 u, 21 to 23 v).
int gm_CheckNbfPole(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plPoleU, int32_t* plPoleV);
