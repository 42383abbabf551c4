// Interpolation of a point list by a B-spline curve of given order, with
// chord-length parameters and averaged knots.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *out := a new non-rational space curve of order k through the n points
/// (x, y, z each): chord-length parameters, averaged clamped knots, the
/// control points from the collocation system (order 2: the points
/// themselves). *out is written on success only. Reported under "nwCvInterp".
/// Status: 0; 1 points or out null; 2 k ≤ 1; 3 n ≤ 1; 10, 11, 22, 23 scratch
/// memory ("calloc"); 21 nwParamPnts (coincident points); 23 nwAlcNbs2 (also
/// fewer points than the order); 31 nwGetIs; 32 nwSetBf; 33 bfLEqGauss.
int nwCvInterp(const double tols[2], int32_t k, int32_t n, const double* points, NW_CURVE** out);
