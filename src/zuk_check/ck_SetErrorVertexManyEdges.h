// The check-error attribute of the VertexManyEdges category (type 175): a vertex
// with more edges than the threshold.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkVertexManyEdges = 175;

/// Records the vertex. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute".
int ck_SetErrorVertexManyEdges(_AX_VERTEX* pzVertex, _AX_ATTRIBUTE** ppzAttr);
