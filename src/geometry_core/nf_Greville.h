// Greville abscissae of a surface's control points: the parameter pair at
// which each control point has the most influence.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// out := (G_u(index[0]), G_v(index[1])) with G(i) = (K[i + 1] + … + K[i + k - 1])
/// / (k - 1) over the direction's knots K and order k; a negative index skips
/// its direction and leaves its output. Failures push (own name, code, message).
/// Status: 0; 1 null surface; 2 index or out null; 3 an index not below its
/// count; 4, 5 u, v order below 2.
int nfGetGreville(const NF_SURFACE* surface, const int32_t index[2], double out[2]);
