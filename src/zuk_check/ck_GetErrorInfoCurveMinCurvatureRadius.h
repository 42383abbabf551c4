// Reading back the CurveMinCurvatureRadius check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge, and the radius and parameter when both outputs are not null (else
/// the item is not read). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24
/// (one related edge); 31 "ax_GetAttrDataLen"; 32 "Invalid data length"; 33
/// the item unreadable.
int ck_GetErrorInfoCurveMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdRadius,
                                           double* pdParam);
