// Degenerate boundaries of a surface's control net, as the approximating
// surface sees them.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Flags the boundaries of pzSrf whose control points (divided by their
/// weights) all lie within pdTol[2] of the boundary's first one: *pbU0 the
/// points with u index 0, *pbU1 u index last, *pbV0 v index 0, *pbV1 v index
/// last. All four are cleared first. Status: 0; 1 no memory; 100·c + 2
/// nfGetInt; 100·c + 3 nfGetDbl.
int gr_mkCkDgNf(const double* pdTol, const NF_SURFACE* pzSrf, int32_t* pbU0, int32_t* pbU1, int32_t* pbV0,
                int32_t* pbV1);
