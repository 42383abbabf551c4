// Getters of a vertex: its point and coordinate, counters, reserve slots,
// status, layer and name, and its uses and edges.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// A handle of another kind fails with 99. Silent getters return 1 for a null
// vertex or output, without a report.

/// The point's handle, null when the vertex has none. Status: 0; 1; 99.
int ax_GetVertexPoint(const _AX_VERTEX* pzVertex, _AX_POINT** ppzPoint);
/// The coordinate of the vertex's point. Status: 0; 1 "NULL"; 2
/// "ax_GetVertexPoint" (lookup failed or no point); ax_GetPointGeometry's code.
int ax_GetVertexGeometry(const _AX_VERTEX* pzVertex, double adCoord[3]);
/// The older terse name of ax_GetVertexGeometry.
int ax_gtcdvx(const _AX_VERTEX* pzVertex, double adCoord[3]);
/// The modification number. Status: 0; 1; 99.
int ax_GetVertexModifyNum(const _AX_VERTEX* pzVertex, int32_t* piValue);
/// The all-modification number. Status: 0; 1; 99.
int ax_GetVertexAllModifyNum(const _AX_VERTEX* pzVertex, int32_t* piValue);
/// Reserve slot 0 or 1. Status: 0; 1; 2 index; 99.
int ax_GetVertexDummy(const _AX_VERTEX* pzVertex, int32_t iIndex, int32_t* piValue);
/// The vertex status, stored and read without interpretation. Status: 0; 1; 99.
int ax_GetVertexStatus(const _AX_VERTEX* pzVertex, int32_t* piValue);
/// "$Layer" of the vertex's point, -1 when absent. Status: 0; 99 ("NULL
/// pointer", "ax_GetVertexPoint", "ax_GetPointLayer").
int ax_GetVertexLayer(const _AX_VERTEX* pzVertex, int32_t* piValue);
/// A new copy of the point's "$LayerText" (free with ax_free). Status: 0; -1
/// absent, output untouched; 99 ("NULL pointer", "ax_GetVertexPoint",
/// "ax_GetPointLayerText").
int ax_GetVertexLayerText(const _AX_VERTEX* pzVertex, char** pacText);
/// "$Name": absent gives *pbOk 0 and leaves the rest; present gives *pbOk 1,
/// its byte length in *pnLength (when given) and, when acBuffer is given and
/// nBuffer is not 0, a copy cut to nBuffer bytes with terminator at a character
/// boundary. Status: 0; 99 ("NULL pointer", "pbOk != 0", "ax_CopyMbcsString").
int ax_GetVertexNameProperty(const _AX_VERTEX* pzVertex, int32_t nBuffer, int32_t* pnLength, char* acBuffer,
                             int32_t* pbOk);
/// The vertex's uses (list type 0); the array (null for none) is the caller's
/// (ax_free). Status: 0; 1 "NULL data"; ax_GetAllElement's code.
int ax_GetVertexAllVxe(_AX_VERTEX* pzVertex, int* pnVxe, _AX_VTXEDG*** papVxe);
/// One edge per use, in use order (an edge with both ends here comes twice),
/// and the connection value of each use (1 start, 2 end); either array output
/// may be null, the arrays handed out are the caller's. Status: 0; 99 (a failed
/// callee, named; no array is handed out then).
int ax_GetVertexAllEdge2(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge, int32_t** paiConnection);
/// Each edge at the vertex once, in the order of its first use; the array
/// keeps its allocated size. Status: 0; 1 null count or edge output, or
/// "ax_GetVertexAllEdge Error".
int ax_GetVertexAllEdge(_AX_VERTEX* pzVertex, int* pnEdge, _AX_EDGE*** papEdge);
