// Whether a 2D polyline runs across itself: two segments that are not
// neighbours cross or overlap.
#pragma once

#include <cstdint>

/// *piResult := 1 when two non-adjacent segments of the polyline through the
/// nPoint points adPoint (x, y pairs) meet, else 0; the first and the last
/// segment count as neighbours (closed polylines). adTol: the point tolerance
/// [0] and the zero tolerance [1]. Status: 0; 1 "NULL output"; 10 "0 length
/// segment" met in a parallel test.
int gm_Check2DPolylineSelfIntersect(const double adTol[2], int32_t nPoint, const double* adPoint, int32_t* piResult);
