// Closedness of a surface per parameter direction and its seam interval: the
// part of the direction that lies clear of the seam by a model distance.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// *seamU (*seamV) := 1 when the first and last control-point columns (rows)
/// coincide within the coincident tolerance. rangeU is the u knot range
/// shortened at both ends by the step that corresponds to dTol along an iso
/// line of constant v (the whole range when not closed in u); rangeV likewise.
/// Outputs are zeroed first. Status: 0; 1 "No input NURBS surface ?"; 2 "too
/// small seam tolerance."; 3, 4, 7, 8 "err in nf_sfvect()"; 5 "u isoparam cv
/// degenerated?"; 6 "too small surface along u."; 9, 10 the same for v.
int uvCkSeam(const NF_SURFACE* surface, double dTol, int32_t* seamU, int32_t* seamV, double rangeU[2],
             double rangeV[2]);
