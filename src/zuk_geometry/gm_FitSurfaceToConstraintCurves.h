// The kernel's entries to the pole-row checks and repairs of a surface's
// control net, forwarded unchanged to the geometry modules.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Forwards to gr_CheckNbfFlagAll (pdTol, dTol, pzSurf).
/// Status: that of gr_CheckNbfFlagAll.
int gm_CheckNbfFlagAll(const double* pdTol, double dTol, NF_SURFACE* pzSurf);
/// Forwards to gr_MaintainDegenCpt (pdTol, lPoleU, lPoleV, no reference
/// surface, pzSurf, no changed output). Status: that of gr_MaintainDegenCpt.
int gm_MaintainDegenCpt(const double* pdTol, int32_t lPoleU, int32_t lPoleV, NF_SURFACE* pzSurf);
/// Forwards all six arguments to gr_MaintainDegenCpt.
int gm_MaintainDegenCpt2(const double* pdTol, int32_t lPoleU, int32_t lPoleV, const NF_SURFACE* pzRefSurf,
                         NF_SURFACE* pzSurf, int32_t* pbChanged);
/// Forwards to gr_CheckDgnOfNbf (pdTol, lDir, pzSurf, plPole).
int ax_CheckDgnOfNbf(const double* pdTol, int32_t lDir, NF_SURFACE* pzSurf, int32_t* plPole);
