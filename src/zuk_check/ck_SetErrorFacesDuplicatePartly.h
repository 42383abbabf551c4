// The check-error attribute of the FacesDuplicatePartly category (type 207): two
// faces that overlap over an area.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFacesDuplicatePartly = 207;

/// Records the pair in their common body with the duplicated area measured on each. Status: 0; 1 "null pointer";
/// 2 "input faces are the same"; 3 "ax_GetElementCommonBody"; 4 "No Common Body"; 5 "ax_CreateAttribute"; 6
/// "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorFacesDuplicatePartly(_AX_FACE* pzFace1, _AX_FACE* pzFace2, double dArea1, double dArea2,
                                    _AX_ATTRIBUTE** ppzAttr);
