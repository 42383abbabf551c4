// Recognising a sphere in a NURBS surface from its iso curves: centre, radius
// and angle from two meridian arcs, and how far curves stray from a sphere.
#pragma once

#include "geometry_core/nw_Curve.h"

/// From two meridian arcs (each a circular arc whose chord's perpendicular
/// through the chord's middle passes the centre): the centre where the two
/// axis lines meet, the radius to curve 1's first control point and the
/// central angle of curve 1 (written before the zero test). tol[0] is the
/// distance tolerance, tol[1] the small one for points, lines and angles.
/// Reported under its own name. Status: 0; 1 ac_GetNbcCptOrd (also null
/// arguments); 2 nwGtPtVc; 11 bfVecInfLineToInfLine (a straight curve);
/// 12 axis lines parallel or farther apart than tol[0] ("can not determine
/// origin"); 13 central angle below tol[1].
int st_CalcSphereInfoFromLongitudinalCurves(const double tol[2], const NW_CURVE* curve1,
                                            const NW_CURVE* curve2, double centre[3],
                                            double* radius, double* angle);

/// *deviation := the largest ||p - centre| - radius| over the start, middle
/// and end points of the five curves; a null centre counts as distance 0.
/// tol is not used. Status: 0; 1 null deviation or curves ("NULL pointer");
/// 11 ac_GetNbcStartParam; 12 ac_GetNbcEndParam; 21 nwCvVect.
int st_CheckAccuracyOfSphere(const double tol[2], const NW_CURVE* const curves[5],
                             const double centre[3], double radius, double* deviation);
