// The check-error attribute of the FaceAnalytic category (type 185): a face on an analytical surface.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceAnalytic.
constexpr int kCkFaceAnalytic = 185;

/// Records the face as a FaceAnalytic defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceAnalytic(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
