// Whether a NURBS curve is, within a distance tolerance, a straight line or a
// circle (an order-3 curve also another conic), with the analytic form that
// matches; and whether its control points lie in one plane.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident ctol, underflow eps}; dtol the recognition
// distance. The curves are only read (the circle test may settle flags stored
// on the record). A form handed out is a new record for the caller to attach
// or free. Failures push (own name, code, message) and return the code.

/// *type := 1 line, 3 circle, 0 neither (order 3: what ap_CheckCurveOrder3
/// finds); *form (may be null) := the form of that type, null for 0.
/// Status: 0; 1 curve null; 2 type null; 3 order 2 (the line test failed, or
/// two control points that make no line); 4 ap_CheckCurveOrder3; 5 higher
/// orders (order below 2, or the line or circle test failed).
int nwApNbAn(const double tol[2], double dtol, NW_CURVE* curve, int32_t* type, void** form);

/// *line := 1 when every sample of the curve lies within dtol of the line
/// through its first and last control points; *form (may be null) := that line
/// (origin the first point, unit direction, 0 to the chord length).
/// Status: 0; 1 curve null; 2 line null; 3, 4 the first, last weight is zero;
/// 5 "Very short curve" (control polygon within ctol); 6 evaluation;
/// 7 bfVecPtL; 8 nwSetLin; 21 a zero weight inside the polygon.
int nwApNbLn(const double tol[2], double dtol, const NW_CURVE* curve, int32_t* line, NW_LINE** form);

/// *circle := 1 when the curve is an arc (or the whole) of a circle within
/// dtol; *form (may be null) := that circle, start angle 0. A curve of two
/// control points is no circle. Status: 0; 1 curve null; 2 circle null;
/// 3 the circle data; 4 the verification; 5 nwSetCir.
int nwApNbCr(const double tol[2], double dtol, NW_CURVE* curve, int32_t* circle, NW_CIRCLE** form);

/// *planar := 1 when the control points lie within ctol of one least-squares
/// plane (point and normal then written where asked), 0 when not, -1 when they
/// are collinear (every plane fits; also two control points of order 2).
/// Status: 0; 1 no memory; 2 a weight below eps; 3 bfVecPtL.
int nwPlnChk(const double tol[2], const NW_CURVE* curve, int32_t* planar, double point[3], double normal[3]);
