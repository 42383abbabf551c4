// Analytic curve forms (line, circle, ellipse, parabola, hyperbola) as NURBS
// curves that carry a copy of their form, and the dispatcher by form type.
#pragma once

#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}. Each conversion checks its form
// (1 "NULL pointer") and output (2 "NULL pointer"), sets *crvpp to null and
// hands the new curve out on success only: a curve made before a later step
// failed is freed. The result carries the type code, a copy of the form, the
// closed flag, planar flag 1 and the rational flag. Failures push (own name,
// code, message); a callee's code is pushed where the message names the callee.

/// Status: 0; 1, 2 null; 4 nwGetLin; 5 nwCvLnNb (6 no curve); 21 ac_SetNbcType;
/// 22 nwCpyGeo (its code pushed), 23 no copy; 24 nwMdDmRtCp (no entry).
/// Open, non-rational; the form attached as ac_SetNbcLine does.
int nwLineToNURB(const double tol[2], const NW_LINE* geo, NW_CURVE** crvpp);

/// Status: 0; 1, 2 null; 3 nwGetCir; 4 nwCvCrNb (5 no curve); 21; 22, 23 as
/// above; 31 nwStClsF at closetol (its code pushed); 32 nwMdDmRtCp (no entry).
/// Rational; the form attached as ac_SetNbcCircle does.
int nwCircleToNURB(const double tol[2], double closetol, const NW_CIRCLE* geo, NW_CURVE** crvpp);

/// The parabola P + t·U + alpha·t²·V from its focus (nwCvPrNb). Status: 0;
/// 1, 2 null; 14 nwGetPar; 15 |alpha| below the underflow tolerance ("Invalid
/// constant"); 16, 17 bfVecRad2 of the start, end point; 18 nwCvPrNb (19 no
/// curve); 21; 22, 23 as above; 24 nwStRatF. Open; the form stored plainly.
int nwParabolaToNURB(const double tol[2], const NW_PARABOLA* geo, NW_CURVE** crvpp);

/// The ellipse between its parametric angles (nwCvElNb); closed when the sweep
/// is a full turn within closetol and the end points lie closer than closetol.
/// Status: 0; 1, 2 null; 3 nwGetEll; 4, 5 nwCvElag of start, end; 6 nwCvElNb
/// (7 no curve); 12, 13 nwGtPtVc of the first, last point; 14 nwMdDmRtCp (no
/// entry); 21 ac_SetNbcType; 22 nwCpyGeo (its code pushed), 23 no copy.
int nwEllipseToNURB(const double tol[2], double closetol, const NW_ELLIPSE* geo, NW_CURVE** crvpp);

/// The hyperbola arc t1 .. t2 (within -π/2 .. π/2) from its focus
/// (nwCvHpNb), running from t1 to t2. Open. Status: 0; 1, 2 null; 3 nwGetHyp;
/// 4 parameters out of range or descending ("Invalid parameter"); 17, 18
/// bfVecRad2 at t2, t1; 19 nwCvHpNb (also no curve); 20 nwRevNbs (21 no curve);
/// 22 ac_SetNbcType; 23 nwCpyGeo (its code pushed), 24 no copy; 25
/// nwMdDmRtCp (no entry).
int nwHyperbolaToNURB(const double tol[2], const NW_HYPERBOLA* geo, NW_CURVE** crvpp);

/// Dispatches by the form's type code (1 line, 3 circle, 4 ellipse, 5
/// parabola, 6 hyperbola); closetol goes to the circle and ellipse. Status: 0;
/// 1 geo null; 2 crvpp null; 21 another type; 11 to 15 the converter of that
/// type failed (its code pushed with its name); 31 no curve made.
int nwCvAnalNb(const double tol[2], double closetol, const void* geo, NW_CURVE** crvpp);
