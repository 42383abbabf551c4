// The check-error attribute of the CurveShortSeg category (type 118): segments
// of an edge's curve are too short.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of CurveShortSeg.
constexpr int kCkCurveShortSeg = 118;

/// Records nSeg short segments, each named by the index of its first knot in
/// the edge curve's knot vector, with its length: one item per segment.
/// *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "NULL pointer" (arrays of a positive count), nothing made; 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorCurveShortSeg(_AX_EDGE* pzEdge, int nSeg, const int* aiKnot, const double* adLength,
                             _AX_ATTRIBUTE** ppzAttr);
