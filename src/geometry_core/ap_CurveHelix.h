// Helix data of a curve: the axis frame from a circle fit, the radius, the
// total turning angle and the rise per turn, for the helix recognisers.
#pragma once

#include "geometry_core/nw_Curve.h"

/// Fits the helix that the curve follows: centre Z and the unit directions d1,
/// d2 of the circle that nwClNbCr fits to the curve, its radius, the total
/// angle θ turned from d1 (whole turns counted from the curve's length) and
/// the pitch, the rise along d1 × d2 per full turn from the first to the last
/// control point. The test goes on only when the curvature vectors at 100
/// samples (the shortest and the longest dropped) span a plane. The curve's
/// work area is written (one thread at a time per curve); the curve is not
/// otherwise changed. A radius or angle below the calling thread's parameter
/// tolerance is refused rather than divided by.
/// Status: 0; 1 a null argument or fewer than 3 usable samples ("internal
/// error"); 2 vmInfinitePlaneFromPoints; 3 bfVecUnt; 8 nwClNbCr; 9 the radius,
/// 16 the angle below the parameter tolerance; 10 nwCpyNbs; 11 nwLenNbs;
/// 12 to 15 ac_GetNbcCptOrd.
int ap_CheckNbcHelical(const double tols[2], NW_CURVE* curve, double centre[3], double d1[3],
                       double d2[3], double* radius, double* angle, double* pitch);
