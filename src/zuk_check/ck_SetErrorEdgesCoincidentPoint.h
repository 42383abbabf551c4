// The check-error attribute of the EdgesCoincidentPoint category (type 127):
// two edges whose curves meet, with the parameters of the meeting points.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgesCoincidentPoint.
constexpr int kCkEdgesCoincidentPoint = 127;

/// Records the two edges with nPoint parameter pairs (adParam: on the first
/// curve, on the second, per point); nPoint 0 for curves that coincide
/// entirely. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "two edges are the same."; 2 "ax_GetElementCommonBody"; 3
/// "ax_CreateAttribute"; 5 "ax_AttachAttribute"; 11 "NULL pointer" (pairs
/// missing for nPoint > 0); 13 "ax_addatr". Nothing is left in the body on failure.
int ck_SetErrorEdgesCoincidentPoint(_AX_EDGE* pzFirst, _AX_EDGE* pzSecond, int nPoint, const double* adParam,
                                    _AX_ATTRIBUTE** ppzAttr);
