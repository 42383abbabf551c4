// Cutting a rectangle of whole Bezier patches out of a piecewise Bezier surface
// as a new surface, without any knot insertion.
#pragma once

#include "geometry_core/nf_Surface.h"

/// *out := the patches of a surface in Bezier form in both directions between
/// range = (ub, ue, vb, ve), each of which must be a knot of multiplicity at
/// least order - 1; the new knots are clamped at the range ends. tols =
/// {point-coincident, underflow}. The surface is not changed; the new record
/// has the flags of a fresh one. *out is set to null first.
/// Status: 0; 1 out or range null ("null pointer"); 2 nfIsBezierSrf (also a
/// null surface); 3 not in Bezier form; 4 nfGetInt; 7 nfSchMnt; 8 a range end
/// is no such knot; 11, 12 nfGetIs of the start, the end; 13 the range covers
/// no patch in u or v ("cannot trim surface."); 21 nfAlcNbf.
int nfExtractBezierPatches(const double tols[2], const double range[4], const NF_SURFACE* surface,
                           NF_SURFACE** out);
