// Reading back the FaceAnalytic check-error attribute (type 185).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's face. Status: 0; 1 "NULL pointer" (ppzFace); 11
/// "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements";
/// 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoFaceAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace);
