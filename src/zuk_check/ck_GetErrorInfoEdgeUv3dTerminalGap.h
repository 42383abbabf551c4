// Reading back the EdgeUv3dTerminalGap check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex, edge 1, edge 2 (edge 1 again for a record of two elements) and the gap into the outputs given.
/// Status: 0; 1 "null pointer"; 2 "illegal attribute"; 3 "ax_GetAttrAllElements"; 4 "illegal number of related
/// elements"; 5 "ax_GetAttrData"; 6 "ax_sscanf failed".
int ck_GetErrorInfoEdgeUv3dTerminalGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1,
                                       _AX_EDGE** ppzEdge2, double* pdGap);
