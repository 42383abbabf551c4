// Reading back the SurfaceSmallBndPatch check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface and the number of patches n; into the outputs given the 2n span indices, 4n lengths and 2n side
/// flags in the orders of the setter (caller-owned). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one
/// related surface); 31 "ax_GetAttrDataLen"; 32 "Inconsistent data length" (one item or none, or not 3n + 1
/// items); 33 the first item unreadable; 41, 42, 43 "ax_calloc"; 43 a patch item unreadable.
int ck_GetErrorInfoSurfacePatchSmallBnd(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPatch, int** paiSpan,
                                        double** padLength, int** paiFlags);
