// The check-error attribute of the SurfaceSmall category (type 139): a trimmed
// surface narrow in U, in V or in both, with the narrow widths.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfaceSmall.
constexpr int kCkSurfaceSmall = 139;

/// Records that the surface is narrow in U and/or V. Items: the narrow kind
/// (1 U, 2 V, 3 both), then the width of that direction, or both widths for
/// kind 3. *ppzAttr (may be null) receives the attribute.
/// Status: 0; -1 "Either direction must be narrow" (nothing made); 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 11
/// "ax_addatr". An attribute made before a failure stays.
int ck_SetErrorSurfaceSmall(_AX_TSUR* pzTSur, int bNarrowU, int bNarrowV, double dWidthU, double dWidthV,
                            _AX_ATTRIBUTE** ppzAttr);
