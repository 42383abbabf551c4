// The kernel's entry to the pole flags of a NURBS surface with a storing mode.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// gr_CheckNbfPole2 with the same arguments (iMode not 0: flags decided here
/// are not stored on the surface); its status unchanged.
int gm_CheckNbfPole2(const double* pdTol, NF_SURFACE* pzSurf, int32_t iMode, int32_t* plPoleU, int32_t* plPoleV);
