// Setters of a vertex: counters (with its point's), reserve slots, status,
// first use, and the layer, layer text and name it shares with its point.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// A handle of another kind fails with 99.

/// Both counters + 1, then the element-modify callbacks of kind 1 (their
/// result unused). Status: 0; 1 "NULL pointer"; 99.
int ax_IncrementVertexModification(_AX_VERTEX* pzVertex);
/// Modification number := 0, then the point's. Status: 0; 1 "NULL pointer";
/// ax_GetVertexPoint's code (the vertex is reset already); 99.
int ax_ResetVertexModification(_AX_VERTEX* pzVertex);
/// Both counters := 0, then the point's. Codes as ax_ResetVertexModification.
int ax_ResetVertexAllModification(_AX_VERTEX* pzVertex);
/// Reserve slot 0 or 1, without notice. Status: 0; 1 null vertex; 2 index; 99.
int ax_SetVertexDummy(_AX_VERTEX* pzVertex, int32_t iIndex, int32_t iValue);
/// Stores the status without notice. Status: 0; 1 null vertex; 99.
int ax_SetVertexStatus(_AX_VERTEX* pzVertex, int32_t iStatus);
/// Makes the use the first of the vertex's uses (list type 0). Status: 0; 1
/// null vertex; ax_SetFirstElement's code.
int ax_SetVertexFirstVtxEdg(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe);
/// ax_SetPointLayer on the vertex's point. Status: 0; 99 ("NULL pointer",
/// "ax_GetVertexPoint", "ax_SetPointLayer").
int ax_SetVertexLayer(_AX_VERTEX* pzVertex, int32_t iLayer);
/// ax_SetPointLayerText on the vertex's point. Status: 0; 99 ("NULL pointer",
/// "ax_GetVertexPoint", "ax_SetPointLayerText").
int ax_SetVertexLayerText(_AX_VERTEX* pzVertex, const char* acText);
/// Stores "$Name" (also the point's name). Status: 0; 99 "NULL pointer" for a
/// null vertex or name.
int ax_SetVertexNameProperty(_AX_VERTEX* pzVertex, const char* acName);
