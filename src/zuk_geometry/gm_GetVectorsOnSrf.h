// The kernel's entry to the point, tangents and normal of a NURBS surface,
// usable at poles.
#pragma once

#include "geometry_core/nf_Surface.h"

/// nfGetVectorsOnSrf with the pole fallback on (noFallBack 0): point, Su, Sv
/// and the (not unit) normal at uv, each output optional. Its status unchanged.
int gm_GetVectorsOnSrf(const double* pdTol, const NF_SURFACE* pzSurf, const double adUv[2], double* pdPnt,
                       double* pdSu, double* pdSv, double* pdNrm);
