// Reading back the VertexSurfaceGap check-error attribute (type 110).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex and the face; with any value output given, (u, v) of the
/// nearest surface point and the gap. Every output is optional; the item
/// count is read in every case.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 not two elements; 23, 24 the first not a
/// vertex; 25, 26 the second not a face; 31 "ax_GetAttrDataLen"; 32 "Illegal
/// attribute data" (not one item); 33 the item unreadable.
int ck_GetErrorInfoVertexSurfaceGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_FACE** ppzFace, double* pdU,
                                    double* pdV, double* pdGap);
