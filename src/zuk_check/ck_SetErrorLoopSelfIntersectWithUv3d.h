// The check-error attribute of the LoopSelfIntersectWithUv3d category (type
// 193): a loop crosses itself on the UV3D curves of its parameter curves.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopSelfIntersectWithUv3d.
constexpr int AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D = 193;

/// Records nPair intersections as LoopSelfIntersect does, followed by two
/// items: the point of the first curve at the first pair's first parameter
/// and of the second curve at its second parameter. iMode chooses the curve
/// evaluated for a parameter curve: 1 its UV3D curve; 2 its UV3D curve when it
/// carries a geometry origin of 1 or 2, else its edge's 3D curve; otherwise
/// the edge's 3D curve. With nPair <= 0 no item is stored. *ppzAttr (may be
/// null) receives the attribute.
/// Status: 0; 99 (a null curve, curves of two loops, a failed step), logged. A
/// failed call leaves no attribute.
int ck_SetErrorLoopSelfIntersectWithUv3d(int iMode, _AX_UVCRV* pzUvc0, _AX_UVCRV* pzUvc1, int nPair,
                                         const double* adPair, _AX_ATTRIBUTE** ppzAttr);
