// Gap marks of parameter curves and edges: "$Gap" on a parameter curve whose
// edge lies off the face's surface, "$Uv3dGap" on an edge whose parameter
// curves' 3D images are apart. 1 gap, 0 no gap, no mark not checked.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Elements without a data-model element carry no marks: reading finds none,
// writing and removing do nothing. Status: 0; 99 "pzUvc != 0" / "pzEdge != 0"
// for a null element, a failed edge lookup, or a failure of the property layer.

/// Writes "$Gap" (-1 removes it); ppOut, when given, receives null.
int ax_SetGapUvc(_AX_UVCRV* pzUvc, int iValue, void** ppOut);
/// pbMarked 1 and the value when "$Gap" exists, else 0 and -1; both optional.
int ax_GapIsMarkedToUvc(_AX_UVCRV* pzUvc, int* pbMarked, int* piValue);
int ax_RemoveGapUvcMark(_AX_UVCRV* pzUvc);

/// Writes "$Uv3dGap" on the edge (-1 removes it).
int ax_SetGapUv3d(_AX_EDGE* pzEdge, int iValue);
/// As ax_GapIsMarkedToUvc for the edge's "$Uv3dGap".
int ax_GetGapUv3d(_AX_EDGE* pzEdge, int* pbMarked, int* piValue);
/// ax_SetGapUv3d on the parameter curve's edge; nothing without an edge.
int ax_SetGapUv3dViaUvc(_AX_UVCRV* pzUvc, int iValue);
/// ax_GetGapUv3d on the parameter curve's edge; without an edge not marked.
int ax_GetGapUv3dViaUvc(_AX_UVCRV* pzUvc, int* pbMarked, int* piValue);

/// The gap check's heal status of a parameter curve, "$HealStatus" (-1
/// removes it).
int ax_SetHealStatusToUvc(_AX_UVCRV* pzUvc, int iStatus);
