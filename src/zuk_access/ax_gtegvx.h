// The edges that meet at a vertex, each once, in the order of their first use.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pnEdge distinct edges of the vertex's vertex uses (list type 0); when
/// papEdge is not null it gets them (null for none), the caller's (ax_free).
/// A closed edge with both ends at the vertex is listed once. Status: 1 null
/// vertex, 2 null count ("NULL pointer"); else a failing callee's code,
/// reported with its name ("ax_GetAllElement", "ax_calloc", "ax_GetVxeEdge"),
/// and nothing handed over.
int ax_gtegvx(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge);
