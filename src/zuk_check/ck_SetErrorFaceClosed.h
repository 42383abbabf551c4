// The check-error attribute of the FaceClosed category (type 155): a closed face.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FaceClosed.
constexpr int kCkFaceClosed = 155;

/// Records the face as a FaceClosed defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorFaceClosed(_AX_FACE* pzFace, _AX_ATTRIBUTE** ppzAttr);
