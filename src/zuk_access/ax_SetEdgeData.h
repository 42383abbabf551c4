// Setters of an edge: counters (with its curve's), reserve slots, the
// approximation flag, and the layer, layer text and name it shares with its curve.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// A handle of another kind fails with 99.

/// Both counters + 1, then the element-modify callbacks of kind 3 (their
/// result unused). Status: 0; 1 "NULL pointer"; 99.
int ax_IncrementEdgeModification(_AX_EDGE* pzEdge);
/// Modification number := 0, then the curve's. Status: 0; 1 "NULL pointer";
/// ax_GetEdgeCurve's code (the edge is reset already); 99.
int ax_ResetEdgeModification(_AX_EDGE* pzEdge);
/// Both counters := 0, then the curve's. Codes as ax_ResetEdgeModification.
int ax_ResetEdgeAllModification(_AX_EDGE* pzEdge);
/// Reserve slot 0 or 1, without notice. Status: 0; 1 "NULL pointer"; 2 "Index
/// is out of range"; 99.
int ax_SetEdgeDummy(_AX_EDGE* pzEdge, int32_t iIndex, int32_t iValue);
/// Stores the flag without notice. Status: 0; 1 "NULL pointer"; 99.
int ax_SetEdgeApxFlag(_AX_EDGE* pzEdge, int32_t iFlag);
/// ax_SetCurveLayer on the edge's curve. Status: 0; 99 ("NULL pointer",
/// "ax_GetEdgeCurve", "ax_SetCurveLayer").
int ax_SetEdgeLayer(_AX_EDGE* pzEdge, int32_t iLayer);
/// ax_SetCurveLayerText on the edge's curve. Status: 0; 99 ("NULL pointer",
/// "ax_GetEdgeCurve", "ax_SetCurveLayerText").
int ax_SetEdgeLayerText(_AX_EDGE* pzEdge, const char* acText);
/// Stores "$Name" (also the curve's name). Status: 0; 99 "NULL pointer" for a
/// null edge or name.
int ax_SetEdgeNameProperty(_AX_EDGE* pzEdge, const char* acName);
