// Reading back the FaceSmallPart59 check-error attribute (type 208).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's face. Status: 0; 1 "NULL pointer" (ppzFace); 11
/// "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements";
/// 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoFaceSmallPart59(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace);
