// Getters of a vertex use (the start or end of an edge at a vertex): its
// connection value, its reserve pair and its edge.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Plain frame, "NULL pointer": 1 null vertex use, 2 null output; 99 exception
// (a handle that is no vertex use included). Outputs stay untouched on failure.

/// 1 the use is the edge's start, 2 its end, -1 not yet set.
int ax_GetVxeConnection(_AX_VTXEDG* pzVxe, int* piConnection);
/// Reserve value 0 or 1; 3 "Index is out of range" for another index.
int ax_GetVxeDummy(_AX_VTXEDG* pzVxe, int iIndex, int* piValue);
/// The edge whose end the use is; null when the use has no edge.
int ax_GetVxeEdge(_AX_VTXEDG* pzVxe, _AX_EDGE** ppzEdge);
