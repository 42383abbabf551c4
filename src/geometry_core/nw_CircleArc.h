// Circular and elliptic arcs as NURBS curves, the segment count taken from the
// calling thread's circle settings, and the two angle conventions of an ellipse.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident εp, underflow εu}. An arc frame is a centre o and
// two vectors e1, e2: the point at angle t is o + cos t·e1 + sin t·e2, angles in
// radians from e1 towards e2. Results are new records owned by the caller;
// *crvpp must be null on entry and stays null on every failure. Failures push
// (own name, code, message).

/// The circular arc from start to end (a sweep above 2π is cut to 2π); |e1|
/// and |e2| are the radius. The segment count c is the least i with sweep <=
/// table[i] of the thread's circle settings. Control-point type 0: rational
/// quadratic, 2c + 1 points (ap_CreateCircle). Type 5: polynomial quintic
/// (ap_CreateCircleDim5) with 2 segments for c = 1, else 2c when the radius
/// exceeds 50.
/// Status: 0; 1 crvpp null or *crvpp not null, or a vector null; 2, 3 |e1|,
/// |e2| below εu; 4 the lengths differ by more than εp; 5 end <= start; 7 no
/// segment count (a sweep that is not a number); 8 ap_CreateCircleDim5;
/// 9 ap_CreateCircle.
int nwCvCrNb(const double tol[2], const double o[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp);

/// The elliptic arc with semi-axis vectors e1, e2 between the polar angles
/// start and end (measured at o): the unit-circle arc between the matching
/// parametric angles mapped by o + x·e1 + y·e2, exact for the rational form.
/// Status: 0; 1 crvpp null or *crvpp not null, or a vector null; 2, 3 |e1|,
/// |e2| below εu; 4 end <= start ("start angle <= 0"); 5 nwCvCrNb.
int nwCvElNb(const double tol[2], const double o[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp);

/// Converts angi between the parametric and the polar angle of an ellipse of
/// semi-axes a, b: flag 0 parametric to polar, otherwise polar to parametric.
/// Whole turns of angi are kept; at multiples of π/2 (within εu) the angle
/// maps to itself. *ango is written on every path but 1.
/// Status: 0; 1 tol or ango null; 2, 4 bfVecRad2 (flag 0, not 0); 3 division
/// by zero ("0 Div.").
int nwCvElag(const double tol[2], int32_t flag, double a, double b, double angi, double* ango);

/// The quintic (order 6) arc of the unit circle about the origin in the xy
/// plane from 0 to count·step in count segments, matching position, first and
/// second derivative at every segment end; knots in radians. tol is not read.
/// Status: 0; 1 crvpp null or *crvpp not null; 2 type not 5; 3, 4 no memory
/// (also count below 1); 5 ap_InterpByDim5Crv.
int nwCirNbs(const double tol[2], int32_t type, int32_t count, double step, NW_CURVE** crvpp);
