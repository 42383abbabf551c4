// Whether a parameter curve or an edge lies on a degenerate curve, and whether
// the parameter curve runs along a pole of its surface.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbDegen := 1 when the curve of the UV curve's edge is flagged degenerate.
/// With pbOnPole given, *pbOnPole := 1 when the UV curve's boundary side is a
/// pole of its face's surface (independent of *pbDegen). Status: 0; 1 "NULL
/// pointer" (pbDegen); the failing getter's code.
int ax_CheckUvcDegen2(_AX_UVCRV* pzUvc, int32_t* pbDegen, int32_t* pbOnPole);
/// ax_CheckUvcDegen2 without the pole test.
int ax_CheckUvcDegen(_AX_UVCRV* pzUvc, int32_t* pbDegen);

/// *pbDegen := 1 when the edge's curve is flagged degenerate. Status: 0;
/// 1 "pbDegen == NULL"; 2 ax_GetEdgeCurve; 3 ax_GetCurveDegenFlag.
int ax_IsEdgeDegenCurve(_AX_EDGE* pzEdge, int32_t* pbDegen);
/// The same as a predicate; a failure is reported and thrown as KxuRuntimeError
/// naming the failed callee.
bool Ax_IsEdgeDegenCurve(_AX_EDGE* pzEdge);
