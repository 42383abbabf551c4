// The check-error attribute of the FaceSmallInUv category (type 219): a face narrow in its parameter space.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceSmallInUv.
constexpr int kCkFaceSmallInUv = 219;

/// Records the face as a FaceSmallInUv defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceSmallInUv(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
