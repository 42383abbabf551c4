// Shape questions about a surface's control net that subdivision and marching
// ask first: is a patch flat per direction, does a crease knot lie under a
// parameter curve, and how far does the parameter move at a boundary for a
// given distance.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tols = {εp coincident, εu underflow}. Failures push (own name, code,
// message); a "no" answer is no failure.

/// Flatness of the patch over u span uspan and v span vspan: a direction is
/// flat when it has order 2, or when along every row of the patch's control
/// points in that direction the turning angles between successive edges
/// (edges shorter than εu skipped) sum to at most π/2. Both outputs are written
/// on every path (0 where a direction was not found flat).
/// Status: 0; 1 ac_GetNbfNumCpt or a null argument; 2 ac_GetNbfOrder; 3, 4 the
/// patch runs off the net in u, v; 10, 11 (u rows), 20, 21 (v rows)
/// ac_GetNbfCptOrd at a row's first, later point; 12 bfVecRad.
int st_IsNbfSegFlat(const double tols[2], const NF_SURFACE* surface, int32_t uspan, int32_t vspan,
                    int32_t* flatU, int32_t* flatV);

/// *flag := 1 when an interior knot of multiplicity at least order - 1 (a
/// crease) lies within εu of the box of the parameter curve's control points
/// (its x is u, its y is v). Status: 0; 1 a null argument; 2 nwBoxNbs2;
/// 3, 4 nfSchMnt in u, v.
int st_IsSurfaceBendingWithinUv(const double tols[2], const NF_SURFACE* surface,
                                const NW_CURVE* pcurve, int32_t* flag);

/// *step := the largest |h · distance / ((order - 1) · e)| over the rows of the
/// net at the start (side 0) or end (side 1) of u, with h the boundary span's
/// length and e the distance between the boundary control point and its
/// neighbour: the parameter step that covers the distance there.
/// Status: 0; 1 a null argument or a side other than 0 and 1; 10
/// ac_GetNbfCptOrd; 11 two neighbouring points closer than εu.
int ap_CnvDistToSurfaceUParam(const double tols[2], const NF_SURFACE* surface, int32_t side,
                              double distance, double* step);
/// The same along v.
int ap_CnvDistToSurfaceVParam(const double tols[2], const NF_SURFACE* surface, int32_t side,
                              double distance, double* step);
