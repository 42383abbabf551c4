// Reading back the VertexManyEdges check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex. Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related vertex).
int ck_GetErrorInfoVertexManyEdges(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex);
