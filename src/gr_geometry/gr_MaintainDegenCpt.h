// Makes the poles of a NURBS surface exact: each boundary row or column of
// control points flagged as a pole is collapsed to one point.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Collapses the pole boundaries of pzSurf named by lPoleU and lPoleV (1 start,
/// 2 end, 3 both) to the average of the same boundary of pzRefSurf (pzSurf
/// itself when null); each point keeps its weight. Stores both flags in pzSurf.
/// *pbChanged (optional) := 1 when a boundary was collapsed, else 0.
/// Status: 0; 1 nfGetInt on pzSurf; 2 no memory; 3 nfGetDbl; 4 nfGetInt on the
/// reference; 11 a point of the u start boundary, 12 of another boundary
/// unreadable; 21 nfSetDbl; 22, 23 storing the u, the v pole flag.
int gr_MaintainDegenCpt(const double* pdTol, int32_t lPoleU, int32_t lPoleV,
                        const NF_SURFACE* pzRefSurf, NF_SURFACE* pzSurf, int32_t* pbChanged);
