// Normal form of a curve's knot vector: the parameter range mapped onto
// [0, 1] in place, the vector made non-decreasing and its end knots snapped.
#pragma once

#include "geometry_core/nw_Curve.h"

/// Maps the range [s, e] = [knot[mord - 1], knot[ncpnt]] of crv onto [0, 1]:
/// a descent is first lifted to its predecessor, interior knots become
/// (t - s) / (e - s), the range ends exactly 0 and 1, and the outer end knots
/// snap onto 0 or 1 when within the underflow tolerance u of s or e (else keep
/// their spacing outside [0, 1]). An attached polynomial form has its segment
/// bounds mapped alike; it is not rebuilt. Knot writes are tracked.
/// Status: 0; 11 crv or tol null ("illegal inputs ( curvp )"); 21 e - s below
/// u ("can't derivative"); the curve is unchanged on failure.
int nwStdKnt(const double tol[2], NW_CURVE* crv);

/// Copies type, clsflg and plnflg of from into to through to's tracker.
/// Status: 0; 1 a null record ("illegal inputs").
int st_CopyCrvFlags(const NW_CURVE* from, NW_CURVE* to);

/// The clamped piece [a, b] of crv, where a and b already have multiplicity
/// at least mord, as a new record over [0, 1] (dim and ratflg unset).
/// Status: 0; 1 crvpp null; 2, 3 no memory; 6 a or b not found among the
/// knots; 7 a multiplicity below mord; 8 nwStNURB2; 9 nwStdKnt.
int st_ExtractEffectiveCrv(const double tol[2], const NW_CURVE* crv, double a, double b,
                           NW_CURVE** crvpp);

/// Clamps both ends of crv (multiplicity mord at the range start and end). A
/// clamped curve is tidied in place (end knots within the parameter tolerance
/// snapped onto the range ends), *changed 0 and *crvpp null; otherwise
/// *changed 1 and *crvpp a new clamped curve over [0, 1] with crv's type,
/// flags, dim and ratflg, and crv untouched. Status: 0; 1 a null argument;
/// 2 no terminal knot group; 3, 4 nwSchMnt; 5 nwCpyNbs; 6, 7 nwInsNt;
/// 8 st_ExtractEffectiveCrv; 9 st_CopyCrvFlags. On failure *changed is 0 and
/// *crvpp null.
int nwMltTermKnt(NW_CURVE* crv, int32_t* changed, NW_CURVE** crvpp);
