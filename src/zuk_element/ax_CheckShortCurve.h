// Whether an edge is shorter than a length tolerance: a chord test first, the
// curve length only when the end points are close.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbShort := 1 when the edge is shorter than dTol. The chord runs between
/// the curve's end points (bCurveEnds not 0) or the edge's vertices (the curve
/// ends when a vertex is missing); a chord above dTol is not short, otherwise
/// the curve length decides (short when strictly below dTol). *pdLength, when
/// given, receives the last measure taken (the chord or the length), -1 when
/// none. Status: 0; 1 "NULL pointer" (pbShort); a failing callee's code.
int ax_CheckShortCurve3(double dTol, _AX_EDGE* pzEdge, int32_t bCurveEnds, int32_t* pbShort, double* pdLength);
/// ax_CheckShortCurve3 without the length.
int ax_CheckShortCurve2(double dTol, _AX_EDGE* pzEdge, int32_t bCurveEnds, int32_t* pbShort);
/// With the larger of model tolerances 0 and 5.
int ax_CheckShortCurve(_AX_EDGE* pzEdge, int32_t bCurveEnds, int32_t* pbShort);
