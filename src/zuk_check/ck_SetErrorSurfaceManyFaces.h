// The check-error attribute of the SurfaceManyFaces category (type 173): a trimmed
// surface used by more than one face; one attribute per surface.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceManyFaces = 173;

/// Records the surface unless it carries such an attribute already (then 0, and *ppzAttr is left as it was).
/// Status: 0; 1 "ax_GetElementBody" or "st_CheckNeedSet"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute".
int ck_SetErrorSurfaceManyFaces(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr);
