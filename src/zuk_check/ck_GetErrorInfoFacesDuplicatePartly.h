// Reading back the FacesDuplicatePartly check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The two elements and the areas measured on each; every output is required and cleared first. Status: 0; 1
/// "NULL pointer"; 2 "ax_GetAttrType"; 3 "Illegal attribute type!"; 11 "ax_GetAttrAllElements"; 12 "illegal face
/// number" (not two); 13 "ax_GetAttrDataLen"; 14 "Inconsistent data length"; 15 the item unreadable.
int ck_GetErrorInfoFacesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2,
                                        double* pdArea1, double* pdArea2);
