// The check-error attribute of the VertexSurfaceGap category (type 110): a
// vertex lies too far from the surface of a face.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of VertexSurfaceGap.
constexpr int kCkVertexSurfaceGap = 110;

/// Records the gap: related to the vertex, then the face; one item with (u,
/// v) of the surface point nearest to the vertex and the gap. *ppzAttr (may
/// be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 11, 12
/// "ax_AttachAttribute" (vertex, face); 22 "ax_addatr". A failed call leaves
/// no attribute.
int ck_SetErrorVertexSurfaceGap(_AX_VERTEX* pzVertex, _AX_FACE* pzFace, double dU, double dV, double dGap,
                                _AX_ATTRIBUTE** ppzAttr);
