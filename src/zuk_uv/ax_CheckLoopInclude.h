// Whether one loop lies inside another in the parameter plane: sample points
// of the tested loop's curves against the closed polylines of the other.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

// The polylines of the enclosing loop come from ax_CreatePolylineFromLoop and
// stay the caller's. Results: 1 the tested loop lies inside, 0 outside, -1
// undecided (every sample point lies on the enclosing loop; the function then
// also returns -1, after a report the caller may clear).

/// One point at the middle of each UV curve decides; when all lie on the other
/// loop, as many points as each curve's order. Status: 0; -1 undecided; 1
/// "NULL Input"; 11, 12 the first, second pass; 21 "Invalid Flag".
int ax_CheckLoopInclude(_AX_LOOP* pzLoop, int32_t nPoly, NW_CURVE* const* apPoly, int32_t* piResult);

/// ax_CheckLoopInclude with the UV curves apSkip (nSkip of them; those on edges
/// shared with the enclosing loop) left out.
int ax_CheckLoopInclude2(_AX_LOOP* pzLoop, int32_t nSkip, _AX_UVCRV* const* apSkip, int32_t nPoly,
                         NW_CURVE* const* apPoly, int32_t* piResult);

/// The test over plain 2D curves, each sampled at max(1, order) points with
/// twice the on-loop tolerance: a point outside decides 0; otherwise a curve
/// with a point inside gives 1. Status: 0; -1 undecided; 1 "null pointer";
/// 11 a curve's samples.
int ax_CheckLoopIncludePrecisely(int32_t nNbc, NW_CURVE* const* apNbc, int32_t nPoly, NW_CURVE* const* apPoly,
                                 int32_t* piResult);

/// Where all max(nSample + 1, order) samples of each 2D curve lie: aiFlags[0]
/// 1 when some point is inside, aiFlags[1] some on, aiFlags[2] some outside
/// (tolerances as ax_CheckLoopIncludePrecisely). Status: 0; 1 "null pointer";
/// 11 a curve's samples.
int ax_CheckLoopIncludeForAllPoint(int32_t nNbc, NW_CURVE* const* apNbc, int32_t nPoly, NW_CURVE* const* apPoly,
                                   int32_t nSample, int32_t aiFlags[3]);
