// Curves of a NURBS surface: the iso-parameter curves at a fixed u or v, built
// afresh by de Boor, and the four boundary curves, cached in the surface record.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_WorkSurface.h"
#include "geometry_core/nw_Curve.h"

// Boundary numbering (edgflg): 1 u = start, 2 u = end (the curve runs in v,
// from the first or last column of control points, with the v knots); 3 v =
// start, 4 v = end (runs in u, first or last row, u knots). Curves handed out
// are new and the caller's (nwFreNbs); *out is null on every failure. Every
// failure pushes (the reported name, code, message).

/// The iso curve at the fixed v, running in u with the u order, count and
/// knots. v must lie in the range exactly (no tolerance). With the surface's v
/// flag 0 the curve takes the u rational flag, else it stays undecided (-1); it
/// takes the u closed flag when that is 1 or 2; its type is 1 (line) for an order
/// 2 curve of 2 points, 3 (circle) on a sphere or torus, or on a cylinder or
/// cone whose other direction is linear, else -1.
/// Status: 0; 1 null surface (or out); 2 v outside the range; 7 nwAlcNbs2;
/// 8 nwMdDmRtCp.
int nfUisoCv(const NF_SURFACE* surface, double v, NW_CURVE** out);

/// The iso curve at the fixed u, running in v: nfUisoCv with u and v exchanged
/// (2 "u parameter out of range").
int nfVisoCv(const NF_SURFACE* surface, double u, NW_CURVE** out);

/// Boundary curve edgflg of the work's surface into *out (a copy) and/or
/// whether it collapses to a point into *degenerate; both optional (cleared
/// first). A curve cached in the work, else in the surface, is used; otherwise
/// one is built from the boundary row (rational flag 0 when both surface flags
/// are 0, else -1; the closed flag of the running direction; its polynomial
/// form when it can have one) and cached in the work. Reported as "nfEdgeCv".
/// Status: 0; 1 null work; 2 work without surface; 3 edgflg not 1 to 4;
/// 4 nwAlcNbs2; 11, 14 nwCpyNbs (a cached, a new curve); 15 nwCvDegn.
int nfwEdgeCv(NF_WORK_SURF* work, int32_t edgflg, NW_CURVE** out, int32_t* degenerate);

/// nfwEdgeCv around the surface, whose empty boundary slots (and undetermined
/// pole flags) then take what the work found: each boundary is built once per
/// surface. The surface is written without a lock: one thread at a time.
/// Status: 0; 1 nfwEdgeCv; 2 the transfer into the surface.
int nfEdgeCv(NF_SURFACE* surface, int32_t edgflg, NW_CURVE** out, int32_t* degenerate);

/// The same, leaving the surface untouched. Status: 0; 1 nfwEdgeCv.
int nfcEdgeCv(const NF_SURFACE* surface, int32_t edgflg, NW_CURVE** out, int32_t* degenerate);
