// Restriction of a NURBS surface to a box of its parameter space, the cut the
// kernel makes before it approximates, converts or intersects a face's surface.
#pragma once

#include "geometry_core/nf_Surface.h"

/// *ppzOut := a new surface holding pzSurf on [dUs, dUe] x [dVs, dVe], which
/// must lie inside the surface's parameter ranges; a side within pdTol[1] of
/// the surface's own side is not cut, nor one that nfBrkNb3 finds within its
/// snapping distance of the side (pdTol must suit nfBrkNb3: pdTol[0] at least
/// 1e-7, pdTol[1] at most pdTol[0]²). The input surface is never changed; the
/// result keeps the knot values in the box (not normalised) and the analytic
/// type, pole and rational flags of the input, and is open where it was cut.
/// Status: 0; -1 u width below pdTol[1], -2 v width below it (no report);
/// 1 parameter ranges (also a null argument or *ppzOut not null); 11, 12, 21,
/// 31, 41 nfCpyNbf; 13, 22, 32, 42 the cut at u start, u end, v start, v end.
/// On failure nothing is handed out.
int gm_TrimSurface(const double* pdTol, const NF_SURFACE* pzSurf, double dUs, double dUe,
                   double dVs, double dVe, NF_SURFACE** ppzOut);
