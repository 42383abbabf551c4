// Distance between two NURBS curves: the smallest distance between them, or
// the largest distance of a point of the first curve from the second.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Samples curve A (pzCrv0) per knot span, projects each sample onto curve B
/// (pzCrv1), brackets the best sample and resamples the bracket. lMode 0: the
/// smallest distance; 1: the largest distance of A from B. With bEarlyExit and
/// dTol > 0 the search stops once the answer is known to lie below dTol (mode
/// 0) or above it (mode 1). Outputs (each may be null, written on success
/// only): the distance, the parameters on A and on B, and two doubles giving
/// the range of B's parameters the search visited. The curves' evaluation
/// caches are written: one thread per curve record.
/// Status: 0; 1, 2 the length test of A, B; 3, 5 the start point of a short A,
/// B; 4, 6 its parameter range; 11 the guess; 12 the refinement; 21 the
/// projection of a short curve's start point.
int gr_CalcDistBetweenTwoNbc3(const double* pdTol, double dTol, int32_t bEarlyExit,
                              NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t lMode, double* pdDist,
                              double* pdParam0, double* pdParam1, double* pdRange1);

/// gr_CalcDistBetweenTwoNbc3 with no threshold (-1) and no early exit.
int gr_GetDistBetweenTwoNbc(const double* pdTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1,
                            int32_t lMode, double* pdDist, double* pdParam0, double* pdParam1,
                            double* pdRange1);
