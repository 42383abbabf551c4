// Shortcuts over element lists that the checks and the repair passes share:
// the parameter curves of a loop and the edges met around a vertex.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The parameter curves of the loop in loop order (list type 3): the count and,
/// when papUvc is given, an ax_calloc array the caller frees with ax_free (null
/// for none). Status: that of ax_GetAllElement (0; 1 null count; 2 null loop;
/// 99 the list failed).
int ax_GetLoopAllUVc(_AX_LOOP* pzLoop, int* pnUvc, _AX_UVCRV*** papUvc);

/// The edge of every vertex use at the vertex, in list order, repeats kept (an
/// edge with both ends here comes twice); the array as for ax_GetLoopAllUVc.
/// Status: that of ax_GetVertexAllEdge2 (0; 99).
int ax_GetVertexAllEdge2NoVxe(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge);
