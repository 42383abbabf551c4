// UV NURBS curves through passing points: the table is cut at the pole parts,
// each segment is fitted by a cubic (with end tangents from the 3D curve where
// it can) and the segments are joined into one planar cubic of the surface's
// parameter space.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/uv_PassPoint.h"

// Every curve made here is planar, non-rational, of order 4 with clamped knots
// over the fitParam values of the points. Failures push (own name, status,
// message); outputs are set on success only and are the caller's (nwFreNbs;
// tables and arrays with free). A −1 result is silent and means "use a plainer
// method".

/// The UV curve through the whole table. Status: 0; 1 no table (or out);
/// 2 fewer than 4 points; 3 to 22 the segment that failed (see the
/// implementation's table); 23 uvConcat; 91 a search ran past the end; 92
/// more than 50 segments.
int uvMkNbs2(const UvPassPointTable* table, NW_CURVE** out);

/// Segments touching the curve's start (SS), end (EE) or both (SE), fitted
/// without end tangents. Status: 0; 1 no table; 2 indices out of range; 3 an
/// inner point of another kind; 4 no memory; 5 uvMkNubs; 11 the first point's
/// kind; 12 the last point's kind.
int uvMkCvSS(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out);
int uvMkCvEE(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out);
int uvMkCvSE(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out);

/// One middle pole part as a cubic Bezier along the collapsed boundary line.
/// Status: 0; 1 no table; 2 indices; 3, 4 the ends are not the inserted
/// entering, leaving points; 5 no surface; 6 a point of another kind; 7 pole
/// flag outside 1..4; 8 nwAlcNbs2.
int uvMkCvMM(const UvPassPointTable* table, int32_t first, int32_t last, NW_CURVE** out);

/// A run of ordinary points, with end tangents from the table's 3D curve
/// unless it lies on a boundary line or the table asks for straight lines.
/// Status: 0; 1 no table; 2 first not below last; 3 indices; 4 an inner point
/// not ordinary; 6 no memory; 7, 26 ap_MkNubSE; 11, 12 the end points' kinds;
/// 21 uvBrkPpByBnd; 22 no memory; 24 uvConcat; 25 uvMkNubs.
int uvMkCvOO(const UvPassPointTable* table, int32_t first, int32_t last, int32_t fitFlag, NW_CURVE** out);

/// Interpolation of all points without end tangents, piecewise between the
/// runs on and off the boundary lines. Status: 0; 1 null argument; 11
/// uvBrkPpByBnd; 12, 22 ap_MkNubs; 21 no memory; 23 uvConcat.
int uvMkNubs(const UvPassPointTable* table, NW_CURVE** out);

/// Cuts the table into runs on one boundary line and runs off it (pieces
/// share their end points; each keeps at least minPoints). *pieces (malloc'd
/// array of *count tables) is set when *divided is 1. pointFlags and
/// pieceFlags may be null. Status: 0; 1 null output; 11 the boundary flags;
/// 12, 13 no memory; 14 a piece copy.
int uvBrkPpByBnd(const UvPassPointTable* table, int32_t minPoints, int32_t* divided, int32_t* count,
                 UvPassPointTable*** pieces, int32_t** pointFlags, int32_t** pieceFlags);

/// The fitter chosen by the point count: a straight line (2 points or
/// straightLine), one Bezier (3), else a natural cubic spline, replaced by a
/// line when it fails. Status: 0; 1 null argument; 2, 3, 4 the fitter.
int ap_MkNubs(const UvPassPointTable* table, NW_CURVE** out);

/// Natural cubic interpolating spline by Gauss-Seidel. Status: 0; −1 no
/// convergence in 100 sweeps; 1 null argument; 2 nwAlcNbs2; 8, 9, 10
/// repeated parameters; 12 fewer than 4 points.
int ap_MkNubs4(const UvPassPointTable* table, NW_CURVE** out);

/// Interpolation with end tangents taken from curve and surface; falls back
/// to uvMkNubs when no tangent can be had. Status: 0; 1 null out; 11 to 33 the step.
int ap_MkNubSE(const NW_CURVE* curve, const NF_SURFACE* surface, const UvPassPointTable* table, int32_t fitFlag,
               NW_CURVE** out);

/// Cubic through the points with the end vectors (du, dv at the start, at the
/// end); Q_1 and Q_{n−2} are not interpolated. Status: 0; −1 (checkEnd) a
/// degenerate end; 1 no table or surface; 2 nwAlcNbs2; 3, 11 the inner points.
int uvMkCvPtVc(const UvPassPointTable* table, const double endVectors[4], int32_t checkEnd, NW_CURVE** out);
