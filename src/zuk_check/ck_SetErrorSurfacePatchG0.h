// The check-error attribute of the SurfacePatchG0 category (type 137): a
// trimmed surface and, per positional gap in its control net, where it lies.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfacePatchG0.
constexpr int kCkSurfacePatchG0 = 137;

/// Records nGap gaps of the surface: gap i lies along aiDirection[i] (0 U, 1
/// V) between the control-point curves aiIndexPair[2i] and aiIndexPair[2i+1],
/// of size adGap[i]. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 11 item array; 12 an item; 13 "ax_addatr". An
/// attribute made before a failure stays.
int ck_SetErrorSurfacePatchG0(_AX_TSUR* pzTSur, int nGap, const int* aiDirection, const int* aiIndexPair,
                              const double* adGap, _AX_ATTRIBUTE** ppzAttr);
