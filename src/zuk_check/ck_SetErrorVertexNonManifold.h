// The check-error attribute of the VertexNonManifold category (type 216): a vertex where the body is not a
// manifold.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkVertexNonManifold = 216;

/// Records the vertex; *ppzAttr (may be null) is set to null first. Status: 0; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute".
int ck_SetErrorVertexNonManifold(_AX_VERTEX* pzVertex, _AX_ATTRIBUTE** ppzAttr);
