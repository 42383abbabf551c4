// Reading back the SurfaceNarrowPatch check-error attribute (type 119).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The trimmed surface (required), the u and v row counts and, when any array
/// output is given, new arrays of the rows' first-knot indices and widths (the
/// caller frees them with ax_free; none for a count of 0).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 item 0 unreadable; 34
/// "Inconsistent data length" (fewer than two items) or "Inconsistent crease
/// number" (negative counts, or items not u + v + 1); 41, 42 the u arrays; 43
/// a u item; 44, 45 the v arrays; 46 a v item.
int ck_GetErrorInfoSurfaceNarrowPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiUKnot,
                                      double** padUWidth, int* pnV, int** paiVKnot, double** padVWidth);
