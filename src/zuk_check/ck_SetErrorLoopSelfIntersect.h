// The check-error attribute of the LoopSelfIntersect category (type 111): two
// parameter curves of one loop, or one curve with itself, intersect.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopSelfIntersect.
constexpr int kCkLoopSelfIntersect = 111;

/// Records nPair intersections (adPair: the parameter on the first curve and
/// on the second per pair, of the curves' 3D geometry): related to the first
/// curve and the second when it is another; one item per pair, none when the
/// check found too many to list (nPair <= 0). *ppzAttr (may be null) receives
/// the attribute.
/// Status: 0; 1 "NULL pointer" (a curve, or the pairs of a positive count); 11,
/// 12 "ax_GetUvcLoop"; 13 "no common loop"; 21 "ax_GetUvcEdge"; 22
/// "ax_GetElementBody"; 23 "ax_CreateAttribute"; 25, 26 "ax_AttachAttribute";
/// 33 "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorLoopSelfIntersect(_AX_UVCRV* pzUvc0, _AX_UVCRV* pzUvc1, int nPair, const double* adPair,
                                 _AX_ATTRIBUTE** ppzAttr);
