// Reading back the FacesDuplicate check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FacesDuplicate (the check makes its records).
constexpr int kCkFacesDuplicate = 172;

/// The two faces into the outputs given; with neither given only the type is checked. Status: 0; 11
/// "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements" or "invalid num of related
/// elements" (not two).
int ck_GetErrorInfoFacesDuplicate(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
