// Transforms that act on a whole NURBS surface in place and drop the surface's
// cached data, which no longer matches the moved control net.
#pragma once

#include "geometry_core/nf_Surface.h"

/// tol = {point tolerance, underflow tolerance}; matrix row-major, acting on
/// the homogeneous control points (X, Y, Z, W); a last row other than
/// (0, 0, 0, 1) changes the weights. Points are visited u outer, v inner.
/// Status: 0; 1 null input ("NULL Input"); 2 a weight below tol[1] in magnitude
/// ("Zero weight": the points before it are transformed, the cache stays);
/// 3 nfFreeCachedData.
int nfMtxNbf(const double tol[2], const double matrix[16], NF_SURFACE* surface);
