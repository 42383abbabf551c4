// The parameter-curve driver: the UV curve of a 3D curve lying on a NURBS
// surface, by the boundary line, the plane projection or segment by segment
// through the refinement loop, with chains of next calls and retries.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// The model's UV-calculation slot and the eight variants below: (nextCall 0
/// first curve of a chain, 1 a further curve on the same surface; surface;
/// curve; boundaryFlag 0 anywhere, 1, 2 on the edge at the u start, end, 3, 4
/// at the v start, end; out UV curve (must hold null); out accuracy; out
/// deviation; out pole summary; out seam summary) → status: 0; −1 no curve
/// (the boundary flag does not fit a next call) or, for the marking
/// variants, a curve made by a retry; positive a failure (pushed under "uvMkPCr2").
using UvCalcFunction = int (*)(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t boundaryFlag,
                               NW_CURVE** uvCurve, double* accuracy, double* deviation, int32_t* poleFlag,
                               int32_t* seamFlag);

/// Two passes; a retried result clears the error stack and gives 0 (the
/// settings of uvMkPCr2_TWK); the deviation is dropped.
int uvMkPCr2(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t boundaryFlag, NW_CURVE** uvCurve,
             double* accuracy, int32_t* poleFlag, int32_t* seamFlag);

// T: two passes; M: a retried result is −1; W: plane projection of rational
// curves; K: plane projection of curves with zero-length knot spans.
int uvMkPCr2_TMWK(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_MWK(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_TMW(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_MW(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_TMK(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_MK(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_TWK(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);
int uvMkPCr2_TK(int32_t, NF_SURFACE*, NW_CURVE*, int32_t, NW_CURVE**, double*, double*, int32_t*, int32_t*);

/// The older entry: one pass, no chain, no plane projection, no retries; the
/// surface may have any parameter ranges. Status (pushed under "uvMkPCrv"):
/// 0; 1 no surface; 2 no curve (or outputs); 3 boundary flag; 4 to 21 a step.
int uvMkPCrv(NF_SURFACE* surface, NW_CURVE* curve, int32_t boundaryFlag, NW_CURVE** uvCurve, double* accuracy,
             int32_t* poleFlag, int32_t* seamFlag);

/// The UV curve of a curve on a plane patch (a flat 2×2 rectangle) by
/// projecting its control points: same order, knots and weights. Status: 0;
/// −1 not applicable (not a rectangle, or outside [0, 1]²); 1 not a plane;
/// 5 null output; else the status of the step.
int uvUVOnPlane(const double tols[3], const NF_SURFACE* surface, NW_CURVE* curve, NW_CURVE** uvCurve);
