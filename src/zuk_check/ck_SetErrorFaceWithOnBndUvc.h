// The check-error attribute of the FaceWithOnBndUvc category (type 197): a face with parameter curves on the
// boundary of its parameter range; one record per face.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFaceWithOnBndUvc = 197;

/// Records the face and the curves in the order given; a face with such a record already gets none more (0,
/// *ppzAttr untouched). Status: 0; 1 "Null pointer" (face null, or curves null ); 2 "Invalid argument" (a count
/// of 0 or less); 3 "ax_GetElementBody"; 4 "ax_GetElmRelatedAttribute"; 5 "Attribute is duplicated"; 22
/// "ax_CreateAttribute"; 23 "ax_AttachAttribute". A failure leaves no attribute.
int ck_SetErrorFaceWithOnBndUvc(_AX_FACE* pzFace, int nCurve, _AX_UVCRV* const* apCurve, _AX_ATTRIBUTE** ppzAttr);
