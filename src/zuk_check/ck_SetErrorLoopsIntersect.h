// The check-error attribute of the LoopsIntersect category (type 112): two
// parameter curves of a face's loops, or one curve with itself, that intersect.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopsIntersect.
constexpr int kCkLoopsIntersect = 112;

/// Records the first curve and, when it is another one, the second, with
/// nPoint intersection points of parameter space (adPoint: u, v per point;
/// none for nPoint <= 0, the curves having the same geometry). *ppzAttr (may
/// be null) receives the attribute. Status: 0; 1 "ax_GetUvcEdge"; 2
/// "ax_GetElementBody"; 3 "ax_CreateAttribute"; 4, 5 "ax_AttachAttribute"
/// (first, second); 11 "NULL pointer" (points missing); 13 "ax_addatr".
/// Nothing is left in the body on failure.
int ck_SetErrorLoopsIntersect(_AX_UVCRV* pzFirst, _AX_UVCRV* pzSecond, int nPoint, const double* adPoint,
                              _AX_ATTRIBUTE** ppzAttr);
