// Cutting NURBS curves into pieces without changing their shape: splitting at
// one parameter, trimming to an interval and breaking at many parameters at once.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

// tol is the pair {coincident, underflow}; the underflow value u decides when
// parameters and knots are equal. The input curve is never changed; every piece
// is a new record owned by the caller. Every failure pushes (own name, code,
// message); records made by a failing call are freed and its result locations
// stay null.
//
// Pieces of the splitting family (nwBrkNb2, nwBrkNb3, nwBrkNb4, nwTrmNbs) keep
// the input's mord, dim, ratflg, type and plnflg, are open (clsflg 0) and keep
// the input's parameter values. Pieces of nwExtractNbcByParameters and
// nwBreakNbcIntoParts come from nwAlcNbs: four doubles per point, dim, ratflg,
// type and flags unset (-1).

/// Splits at t into [start, t] (*crvpp1) and [t, end] (*crvpp2), raising the
/// multiplicity of t to mord. Knots within u of t are moved onto t first.
/// Status: 0; 1 crv, tol or a result location null; 2 *crvpp1 not null;
/// 3 *crvpp2 not null; 4 t outside [start + u, end - u]; 5 nwCpyNbs; 6 nwInsNt;
/// 7 nwInsNts; 8, 9 the first or second piece not allocated; 10 nwFreNbs.
int nwBrkNb2(const double tol[2], double t, const NW_CURVE* crv, NW_CURVE** crvpp1,
             NW_CURVE** crvpp2);
/// Another name of nwBrkNb2; reports under that name.
int nwBrkNbs(const double tol[2], double t, const NW_CURVE* crv, NW_CURVE** crvpp1,
             NW_CURVE** crvpp2);

/// As nwBrkNb2, but a cut whose arc to the neighbouring knot is shorter than
/// the coincident tolerance moves onto that knot; the pieces then still meet at
/// t (their common end knots are set to t). Sets both results null first.
/// Status: 0; 1 coincident tolerance < 1e-7; 2 u > coincident²; 3 no curve;
/// 4 t not strictly inside the whole knot vector; 5, 6 a control-point weight
/// below u; 7 control polygon shorter than u; 8 the cut falls on the first knot
/// (first piece degenerate); 9 on the last knot (second piece degenerate);
/// 10 nwBrkNb2; 11 tol, crvpp1 or crvpp2 null.
int nwBrkNb3(const double tol[2], double t, const NW_CURVE* crv, NW_CURVE** crvpp1,
             NW_CURVE** crvpp2);

/// nwBrkNb3 for callers to whom a degenerate piece is a normal outcome: -1 with
/// *which 1 (first piece) or 2 (second) where nwBrkNb3 gives 8 or 9; *which is
/// 0 otherwise. Status: 0; -1; 1 which null; 11 any other nwBrkNb3 failure.
int nwBrkNb4(const double tol[2], double t, const NW_CURVE* crv, int32_t* which,
             NW_CURVE** crvpp1, NW_CURVE** crvpp2);

/// *crvpp := the piece [ts, te]; an end within u of the range end is taken as
/// that end (both: a copy). Status: 0; 1 crv, tol or crvpp null; 2 *crvpp not
/// null; 3 ts > te; 4 |ts - te| < u; 5 nwCpyNbs; 6, 8, 10, 12 nwBrkNb2;
/// 7, 9, 11, 13, 14 a discarded piece could not be freed.
int nwTrmNbs(const double tol[2], double ts, double te, const NW_CURVE* crv, NW_CURVE** crvpp);

/// *crvpp := the piece [range[0], range[1]] of a curve in which each interior
/// end already has multiplicity mord - 1 (a range end: mord). *crvpp is null
/// first. The new end knots are the range values themselves.
/// Status: 0; 1 a pointer null; 2 range outside the parameter range by more
/// than u; 3 nwCpyNbs; 4 nwSchMnt; 5 multiplicity not as required; 6 nwGetIs;
/// 7 nothing to extract (fewer than mord points between the ends); 8 nwAlcNbs.
int nwExtractNbcByParameters(const double tol[2], const NW_CURVE* crv, const double range[2],
                             NW_CURVE** crvpp);

/// Breaks crv at num ascending interior parameters into parts[0 .. num], in
/// order, cut from one refined curve; every part is set null first. Status: 0; 1 a pointer null; -1 two
/// parameters closer than u or descending; 2 nwInsNtsToBreak; 3
/// nwExtractNbcByParameters (the pieces made before stay in parts).
int nwBreakNbcIntoParts(const double tol[2], const NW_CURVE* crv, int32_t num, const double* params,
                        NW_CURVE** parts);
