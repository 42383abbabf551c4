// The check-error attribute of the EdgeSurfaceGap category (type 105): the 3D
// curve of an edge lies too far from the surface of a face that uses it.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgeSurfaceGap.
constexpr int kCkEdgeSurfaceGap = 105;

/// Records the gap of the parameter curve's edge from its face's surface:
/// related to the face, then the edge; items (t, u, v) and the gap, where t is
/// the edge curve's parameter at the largest gap and (u, v) the matching
/// surface point. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetUvcFace"; 2 "ax_GetUvcEdge"; 3 "ax_GetElementBody"; 4
/// "ax_CreateAttribute"; 5, 6 "ax_AttachAttribute" (face, edge); 9
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorEdgeSurfaceGap(_AX_UVCRV* pzUvc, double dT, double dU, double dV, double dGap,
                              _AX_ATTRIBUTE** ppzAttr);
