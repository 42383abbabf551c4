// The check-error attribute of the SurfacesDuplicatePartly category (type 212):
// two trimmed surfaces that overlap over an area.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfacesDuplicatePartly = 212;

/// Records the pair in their common body with the duplicated area measured on each. Status: 0; 1 "null pointer";
/// 2 "input surfaces are the same"; 3 "ax_GetElementCommonBody"; 4 "No Common Body"; 5 "ax_CreateAttribute"; 6
/// "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfacesDuplicatePartly(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, double dArea1, double dArea2,
                                       _AX_ATTRIBUTE** ppzAttr);
