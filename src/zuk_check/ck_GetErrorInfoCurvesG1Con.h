// Reading back the CurvesG1Con check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex, edge 1, edge 2 (edge 1 again for a record of two elements) and the angle, each output optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements"; 22, 24, 26 "Illegal
/// related element!"; 23, 25 "ax_GetElementType"; 31 "ax_GetAttrDataLen"; 32 "Illegal attribute data"; 33 the
/// item unreadable.
int ck_GetErrorInfoCurvesG1Con(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2,
                               double* pdAngle);
