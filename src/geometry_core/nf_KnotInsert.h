// Knot insertion into NURBS surfaces in one parameter direction without
// changing their shape, multiplicities of parameters, and the Bezier-form test.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

// tols = {point-coincident, underflow}; only the underflow value (tol below)
// is read: a parameter equals a knot when tol > |t - knot|. Direction flags are
// 0 = u, 1 = v, except nfInsNt (1 = u, 2 = v). New records come from nfAlcNbf:
// type, closed, pole and rational flags stay -1 and no cached data is made.
// The input surface is never changed (but by a successful nfInsNt); records
// made by a failing call are freed. Failures push (own name, code, message).

/// *mult := the number of knots of the whole vector of direction dirflg equal
/// to t (set to 0 first). Status: 0; 1 dirflg not 0 or 1; 2 surface (or tols,
/// mult) null; 3 the direction has no knots ("invalid input").
int nfSchMnt(const double tols[2], int32_t dirflg, double t, const NF_SURFACE* surface,
             int32_t* mult);

/// Inserts t once in direction dir (1 u, 2 v) by Boehm's rule: *pp is replaced
/// by the refined record and the old one freed; *is := the index of t in the
/// new knot vector. Reports nothing of its own, except for its own arguments.
/// Status: 0; 10·c + 1 nfGetIs failed with c (31 also pp, *pp or is null;
/// 41 also dir not 1 or 2); 10·c + 2 nfAlcNbf failed with c.
int nfInsNt(const double tols[2], int32_t dir, double t, int32_t* is, NF_SURFACE** pp);

/// *out := surface with params[k] inserted counts[k] times in direction eUv,
/// each row (u) or column (v) refined as a curve by nwInsNts3; params ascend.
/// n < 1: a copy (nfCpyNbf), whatever eUv is.
/// Status: 0; 1 surface or out null, or params, counts or tols null while
/// n >= 1 ("NULL input"); 2 *out not null ("invalid input"); 3 eUv not 0 or 1;
/// 11 (u), 15 (v) nwAlcNbs2; 21 nwInsNts3 on the first row or column, 41
/// (later rows), 46 (later columns); 31 nfAlcNbf (or nfCpyNbf for n < 1).
int nfInsNts(const double tols[2], int32_t eUv, int32_t n, const double* params,
             const int32_t* counts, const NF_SURFACE* surface, NF_SURFACE** out);

/// *out := surface in which every params[k] has multiplicity at least order - 1
/// in direction dir; *out is null first. Status: 0; 1 a pointer null ("null
/// pointer"); 2 params[0] below the first knot, or params[n - 1] above the last,
/// by tol or more; -1 consecutive parameters closer than tol, or descending;
/// 3, 4 no memory; 5 nfSchMnt (also dir not 0 or 1); 6 nfInsNts; 254, with no
/// entry and *out null, n < 1 or no parameter needs a knot.
int nfInsNtsToBreak(const double tols[2], int32_t dir, int32_t n, const double* params,
                    const NF_SURFACE* surface, NF_SURFACE** out);

/// *flag := 1 when the surface is in Bezier form in both directions (every
/// distinct knot of multiplicity order - 1 at least), else 0; an analytic
/// surface (type other than -1 and 0) is never Bezier.
/// Status: 0; 1 flag null; otherwise the failing callee's code (entries under
/// "nfIsBezierSrf1Dir" and "nfIsBezierSrf"; ac_GetNbfType: one entry).
int nfIsBezierSrf(const double tols[2], const NF_SURFACE* surface, int32_t* flag);
