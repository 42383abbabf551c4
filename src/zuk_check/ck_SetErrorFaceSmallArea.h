// The check-error attribute of the FaceSmallArea category (type 171): a face of too small an area.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFaceSmallArea = 171;

/// Records the measured area. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute";
/// 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorFaceSmallArea(_AX_FACE* pzFace, double dArea, _AX_ATTRIBUTE** ppzAttr);
