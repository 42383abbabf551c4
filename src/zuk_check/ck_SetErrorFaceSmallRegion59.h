// The check-error attribute of the FaceSmallPart59 category (type 208): a face with a narrow part.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceSmallPart59.
constexpr int kCkFaceSmallPart59 = 208;

/// Records the face as a FaceSmallPart59 defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceSmallPart59(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
