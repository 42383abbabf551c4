// The geometry origin of edges, parameter curves and trimmed surfaces: the
// integer property "$GeometryOrigin" that model readers leave on them.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pbExist 1 and *piOrigin the stored code when the element carries the
/// property, else 0 and -1. An element without data-model element carries
/// none. Status: 0; 99 "pElement != 0", "pbExist != 0", "piOrigin != 0",
/// "element type is not appropriate" (another kind) or a failure of the
/// property layer.
int ax_GetEdgeGeometryOrigin(_AX_EDGE* pzEdge, int* pbExist, int* piOrigin);
int ax_GetTSurGeometryOrigin(_AX_TSUR* pzTSur, int* pbExist, int* piOrigin);
int ax_GetUvcGeometryOrigin(_AX_UVCRV* pzUvc, int* pbExist, int* piOrigin);
