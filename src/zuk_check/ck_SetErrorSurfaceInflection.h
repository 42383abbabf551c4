// The check-error attribute of the SurfaceInflection category (type 144): a
// wavy surface, with its worst patch.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceInflection = 144;

/// Records the number of error patches, the U and V segment indices of the
/// patch with the most inflection points, a further count of that patch as
/// the check delivers it, and its number of inflection points.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorSurfaceInflection(_AX_TSUR* pzTSur, int nPatch, int iU, int iV, int iSecond, int nPoint,
                                 _AX_ATTRIBUTE** ppzAttr);
