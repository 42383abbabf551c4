// Reading back the EdgeManyFaces check-error attribute (type 103).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's edge and, when pnUse is given, the edge's current number
/// of edge uses. Status: 0; 1 "NULL pointer" (ppzEdge); 11, 12, 21 to 24 as
/// every check-error getter; 31 "ax_GetEdgeNumUvc".
int ck_GetErrorInfoEdgeManyFaces(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnUse);
