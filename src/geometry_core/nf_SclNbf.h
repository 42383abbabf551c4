// Scaling of a whole NURBS surface about a centre, one factor per axis, in
// place: the net moves, the weights stay, and every cache of the old net goes.
#pragma once

#include "geometry_core/nf_Surface.h"

/// Every control point moves to c + s * (p - c) per axis (on the homogeneous
/// coordinates, so the weights are unchanged), then the cached data is freed.
/// tol is not read. Status: 0; 1 null surface ("illegal inputs ( srfp == NULL )");
/// 2 "nfFreeCachedData".
int nfSclNbf(const double tol[2], NF_SURFACE* srfp, const double centre[3], const double factors[3]);
