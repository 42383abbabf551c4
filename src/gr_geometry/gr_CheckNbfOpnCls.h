// Closed flags of a NURBS surface, decided by the core when still unknown and
// reduced to open (0) or closed (1).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Closed flags of pzSurf in u and v: when either stored flag is -1 both are
/// reset and decided by nfStClsF with the pair (dTol, pdTol[1]); a stored 2
/// (closed with tangent continuity) is rewritten as 1. Each output may be null.
/// Status: 0; 1, 2 reading the u, v flag; 11 nfStClsF; 12 re-reading u; 13
/// storing u; 21 re-reading v; 22 storing v. Both flags may stay -1 when
/// nfStClsF failed after they were reset.
int gr_CheckNbfOpnCls(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t* plClsU, int32_t* plClsV);
