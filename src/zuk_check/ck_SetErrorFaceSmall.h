// The check-error attribute of the FaceSmall category (type 101): a narrow face.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceSmall.
constexpr int kCkFaceSmall = 101;

/// Records the face as a FaceSmall defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceSmall(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
