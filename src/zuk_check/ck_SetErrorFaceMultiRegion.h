// The check-error attribute of the FaceMultiRegion category (type 157): a face with several regions.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceMultiRegion.
constexpr int kCkFaceMultiRegion = 157;

/// Records the face as a FaceMultiRegion defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceMultiRegion(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
