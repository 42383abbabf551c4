// Removal of vertex-surface gap marks when the topology or geometry around a
// vertex changed: all of a vertex's marks, or those for one face.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Deletes every vertex-surface gap mark of the vertex (both uses go with
/// each); other attributes stay. Status: 0; 1 null vertex ("NULL pointer"); 2
/// "ax_GetAllElement"; 3 "ax_GetAtuAttribute"; 4 "ax_GetAttrType"; 5
/// "ax_delatr". Marks deleted before a failure stay deleted.
int ax_ClearVertexGapAttr(_AX_VERTEX* pzVertex);

/// Deletes the vertex's marks whose second use is on the face.
/// Status: 0; 1 null vertex or face ("NULL pointer"); 2 "ax_GetAllElement"; 3
/// "ax_GetAtuAttribute"; 4 "ax_GetAttrType" or "ax_GetAtuElement"; 11
/// "ax_GetAtuNextInAttribute"; 5 "ax_delatr".
int ax_ClearVtxSurfGapAttr(_AX_VERTEX* pzVertex, _AX_FACE* pzFace);
