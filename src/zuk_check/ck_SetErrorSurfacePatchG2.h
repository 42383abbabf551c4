// Recording the curvature (G2) discontinuities found between the patches of a
// trimmed surface as one SurfacePatchG2 check-error attribute (type 138).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// One attribute on the surface's body holding nDefect items: direction (0 U,
/// 1 V), parameter and G2 value of each defect. *ppzAttr (may be null)
/// receives it. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 11 item array (also null arrays for a positive
/// count); 12 an item; 21 "ax_addatr". An attribute attached before a failure
/// stays, without items.
int ck_SetErrorSurfacePatchG2(_AX_TSUR* pzTSur, int nDefect, const int* aiDirection, const double* adParameter,
                              const double* adValue, _AX_ATTRIBUTE** ppzAttr);
