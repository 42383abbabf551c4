// One-step navigations of the check module: the vertex of a vertex use and the
// first face on a trimmed surface.
#pragma once

/// The parent of the vertex use in list type 0 (null when it has none).
/// Status: that of ax_GetParentElement (1 null argument, 99 list failure).
int ax_GetVxeVertex(void* pVxe, void** ppVertex);

/// The first face of list type 2 of the trimmed surface, null when it has none.
/// Status: that of ax_GetFirstElement (1 null argument, 99 list failure).
int ax_GetTSurFirstFace(void* pTSur, void** ppFace);
