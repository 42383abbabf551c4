// The check-error attribute of the SurfacesDuplicate category (type 150): two
// trimmed surfaces that coincide.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfacesDuplicate = 150;

/// Records the pair in the body common to both surfaces, surface 1 related first. Status: 0; 1
/// "ax_GetElementCommonBody"; 2 "No Common Body"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute". A failure
/// leaves no attribute.
int ck_SetErrorSurfacesDuplicate(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, _AX_ATTRIBUTE** ppzAttr);
