// The check-error attribute of the FaceSmallWithUv3d category (type 191): a face narrow by its parameter-curve images.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceSmallWithUv3d.
constexpr int kCkFaceSmallWithUv3d = 191;

/// Records the face as a FaceSmallWithUv3d defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceSmallWithUv3d(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
