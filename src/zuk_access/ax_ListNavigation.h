// Kernel entry points that step between faces, loops, UV curves, TSurs, vertex
// uses and attribute uses: one list call each with its list type fixed.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Each returns the status of its list call (zuk_list/ax_ElementNeighbour.h,
// ax_ElementListCalls.h): 0 and the element, null at none; 1 "NULL pointer"
// for a null argument; 99 when the list fails (a handle of another kind
// included). Rings are circular: the next after the last is the first again.

/// The face's first loop (list type 4).
int ax_GetFaceFirstLoop(_AX_FACE* pzFace, _AX_LOOP** ppzLoop);
/// The loop after this one in its face (list type 4).
int ax_GetLoopNextInFace(_AX_LOOP* pzLoop, _AX_LOOP** ppzNext);
/// The loop's first UV curve (list type 3).
int ax_GetLoopFirstUvc(_AX_LOOP* pzLoop, _AX_UVCRV** ppzUvc);
/// The TSur the face lies on (owner in list type 2).
int ax_GetFaceTSur(_AX_FACE* pzFace, _AX_TSUR** ppzTSur);
/// The face after this one on its TSur (list type 2).
int ax_GetFaceNextOnTSur(_AX_FACE* pzFace, _AX_FACE** ppzNext);
/// The vertex's first vertex use (list type 0).
int ax_GetVertexFirstVtxEdg(_AX_VERTEX* pzVertex, _AX_VTXEDG** ppzVxe);
/// The attribute use after this one on its element (list type 17).
int ax_GetAtuNextNextInElement(void* pAtu, void** ppNextAtu);

/// The edge of each UV curve of the loop, in loop order, in a caller-owned
/// array (ax_free; null for 0); with papEdge null only the count. Failures are
/// pushed under "ax_GetLoopAllEdge": 1 "ax_GetLoopAllUVc Error" (collecting),
/// 2 "ax_GetUvcEdge Error" (no array is handed out), 3 "ax_GetLoopAllUVc
/// Error" (counting).
int ax_GetLoopAllEdge(_AX_LOOP* pzLoop, int* pnEdge, _AX_EDGE*** papEdge);
