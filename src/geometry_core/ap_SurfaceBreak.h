// The knot-level steps of breaking a NURBS surface along an iso line, and the
// breaks that snap the parameter to nearby knots and refuse degenerate spans.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

// tols = {point-coincident, underflow}. Directions: 0 u, any other value v.
// The input surface is never changed (apInsKnt replaces the caller's record on
// success only); records made by a failing call are freed and its outputs stay
// null. Failures push (own name, code, message); the v variants of apInsKnt
// use the codes in parentheses.

/// Raises the multiplicity of t in direction dir to order - 1. A t within the
/// underflow tolerance of a knot is replaced by that knot first. On success *pp
/// is freed and replaced by the refined record (a copy when nothing was
/// inserted) and *ik is the index of the last knot equal to t.
/// Status: 0; 1 pp, *pp, ik or tols null; 2 (9) nwAlcNbs2 of the knot curve;
/// 3 (10) nwSchMnt (also t outside the range); 4 (11) nwGetIs; 5 (12) nfCpyNbf;
/// 6 (13) nfAlcNbf; 7 (14) nwAlcNbs2 of the work curve; 8 nwInsNts2; 21 nwGetIs
/// on the refined row or column.
int apInsKnt(const double tols[2], int32_t dir, double t, int32_t* ik, NF_SURFACE** pp);

/// Splits the net at knot ik, which closes a run of order - 1 equal knots: the
/// first piece takes the points up to index ik - order + 1 and knots 0 .. ik
/// plus one more copy of knot ik, the second the points from ik - order + 1 on
/// and the knots from ik - order + 2 on, preceded by one more copy of the first.
/// Status: 0; 1 null surface; 2 out1 null or *out1 not null; 3 the same for
/// out2; 4 (7 in v) ik below the order or beyond the last point's knot
/// (order + count - 2); 5 (8), 6 (9) nfAlcNbf of the first, second piece.
int apBrkNbf(int32_t dir, int32_t ik, const NF_SURFACE* surface, NF_SURFACE** out1,
             NF_SURFACE** out2);

/// Breaks at u. With E the longest control polygon of a row along u, the
/// snapping distance is f = max(nhGetParamTol(), (u range) · tols[0] / E): a u
/// within f of a knot of its span breaks at that knot, and the pieces' joining
/// knots are then set back to u. A break that lands on the range start gives -1
/// and a copy of the whole surface in *out2 (*out1 null); on the end -2 and the
/// copy in *out1 (*out2 null); neither pushes anything.
/// Status: 0; -1; -2; 1, 2 a weight below tols[1] ("zero weight."); 3 E below
/// tols[0] (degenerate in u); 4 u within f of both knots of its span; 5, 6
/// nfCpyNbf of the copy; 7 nfBrkNb2; 8 a pointer argument null.
int apUBreak(const double tols[2], double u, const NF_SURFACE* surface, NF_SURFACE** out1,
             NF_SURFACE** out2);
/// The same in v (columns, v knots).
int apVBreak(const double tols[2], double v, const NF_SURFACE* surface, NF_SURFACE** out1,
             NF_SURFACE** out2);
