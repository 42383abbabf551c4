// Setters of a NURBS surface record seen from the access layer: the
// normalisation of its knot vectors with the model's tolerances.
#pragma once

#include "geometry_core/nf_Surface.h"

/// Maps both parameter ranges of pzSurf onto [0, 1] in place
/// (gr_NormalizeSurface with the current model's calculation tolerances).
/// Status: 0; 2 no tolerances (no current model); 3 gr_NormalizeSurface
/// failed, a null record included. Never 1.
int ax_NormalizeSurface(NF_SURFACE* pzSurf);
