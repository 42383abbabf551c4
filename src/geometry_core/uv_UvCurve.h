// The refinement loop that makes the parameter curve of one smooth segment of
// a 3D curve on a surface: sample, flag, fit, check, refine until accepted.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/uv_PassPoint.h"

/// The UV curve of curve on surface into *uvCurve (the caller's). nextCall is
/// the driver's next-call flag (0 or 1), secondPass its pass flag. Outputs:
/// *accuracy the largest distance when above the fitting tolerance, else 0;
/// *deviation the largest gap seen; the pole and seam summaries; *converged 1
/// on success, 0 when refinement stopped without converging, −1 otherwise.
/// On success the curve's end is stored as the chain's reference parameter.
/// Status: 0; 1 failed (tryOtherMethod 0); 2 both parameterisation methods failed.
int uvUVCrv2(int32_t nextCall, NF_SURFACE* surface, NW_CURVE* curve, int32_t secondPass, NW_CURVE** uvCurve,
             double* accuracy, double* deviation, int32_t* poleSummary, int32_t* seamSummary, int32_t* converged);

/// *bound := the number of divisions after which the refinement gives up
/// (at most 10000), from the knot spans the passing points cross, the orders,
/// the curve's control points (first pass) and pole spans. Status: 0; 1 null
/// argument; 2, 3 nfGetIs.
int ap_GetMaxDiv(const NW_CURVE* curve, NF_SURFACE* surface, const UvPassPointTable* table, int32_t secondPass,
                 int32_t* bound);

/// fitParam of every entry by chord length (method 1: 3D, else UV), mapped
/// onto [t first, t last] with a spacing of at least the small tolerance, or
/// uniform where that cannot be kept. Status: 0; 1 null table; 11, 12 nfSfVect.
int ap_SetCodeLength(UvPassPointTable* table, int32_t method);

/// *out := the table with a midpoint after every entry whose interval is not
/// settled (insertMark not 1); *maxDist is raised to the midpoints' distances.
/// Status: 0; 1 null argument; 2 no memory; 10 a midpoint; 20 the
/// self-intersection recalculation.
int uvCpPass(const UvPassPointTable* table, UvPassPointTable** out, double* maxDist);
