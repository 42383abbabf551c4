// Topology getters of edges and curves: an edge's curve, its vertex uses and
// vertices, its UV curves with their faces and loops, and a curve's edge.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Handles are the object headers of the data-model elements; a handle of
// another kind fails at the getter's boundary with 99. Handles handed out are
// not counted: the caller frees nothing but the arrays (ax_free).
// Plain frame, "NULL pointer": 1 null element, 2 null output; 99 exception.

/// The edge's curve, null if none.
int ax_GetEdgeCurve(_AX_EDGE* pzEdge, _AX_CURVE** ppzCurve);
/// The vertex of the start (end) vertex use. *ppzVertex is set to null once the
/// arguments pass, and stays null when there is no vertex or the read fails.
int ax_GetEdgeStartVertex(_AX_EDGE* pzEdge, _AX_VERTEX** ppzVertex);
int ax_GetEdgeEndVertex(_AX_EDGE* pzEdge, _AX_VERTEX** ppzVertex);
/// The start (end) vertex use, null if none.
int ax_GetEdgeStartVtxEdg(_AX_EDGE* pzEdge, _AX_VTXEDG** ppzVxe);
int ax_GetEdgeEndVtxEdg(_AX_EDGE* pzEdge, _AX_VTXEDG** ppzVxe);
/// Both vertices; each output may be null. Status: 1 null edge; otherwise the
/// failing vertex getter's own code.
int ax_GetEdgeVertices(_AX_EDGE* pzEdge, _AX_VERTEX** ppzStart, _AX_VERTEX** ppzEnd);
/// iFlag 1 the start, 2 the end vertex. Any other flag returns 1 without a
/// report and leaves the output untouched; otherwise the getter's code.
int ax_GetEdgeVertexByFlag(_AX_EDGE* pzEdge, int iFlag, _AX_VERTEX** ppzVertex);
/// The UV curves in the edge's ring order and their count; with papUvc null
/// only the count. The array (null for 0) is the caller's. Status: 1 null edge,
/// 2 null count, 4 "ax_GetAllElement Error".
int ax_GetEdgeAllUvc(_AX_EDGE* pzEdge, int* pnUvc, _AX_UVCRV*** papUvc);
/// The number of UV curves. Status: 1, 2; a list failure returns its code.
int ax_GetEdgeNumUvc(_AX_EDGE* pzEdge, int* pnUvc);
/// The face of each UV curve that has one, in ring order and not merged (a
/// seam edge gives its face twice). Status: 1 null count; 2 "ax_GetEdgeAllUvc
/// Error"; 3 "ax_calloc"; 4 "ax_GetUvcFace Error". On failure no array is
/// handed out.
int ax_GetEdgeAllFace(_AX_EDGE* pzEdge, int* pnFace, _AX_FACE*** papFace);
/// The loop of each UV curve, in ring order and not merged. Status: 1
/// "ax_GetEdgeAllUvc Error"; 2 "ax_GetUvcLoop Error", and no array then.
int ax_GetEdgeAllLoop(_AX_EDGE* pzEdge, int* pnLoop, _AX_LOOP*** papLoop);
/// The edge that uses the curve, null if none.
int ax_GetCurveEdge(_AX_CURVE* pzCurve, _AX_EDGE** ppzEdge);
