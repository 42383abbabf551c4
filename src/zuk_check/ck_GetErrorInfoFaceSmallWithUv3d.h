// Reading back the FaceSmallWithUv3d check-error attribute (type 191).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's face. Status: 0; 1 "NULL pointer" (ppzFace); 11
/// "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements";
/// 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoFaceSmallWithUv3d(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace);
