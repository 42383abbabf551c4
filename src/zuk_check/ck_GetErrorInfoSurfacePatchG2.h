// The check-error attribute of the SurfacePatchG2 category (type 138): a
// trimmed surface and, per curvature defect, a direction, a parameter and a gap.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfacePatchG2.
constexpr int kCkSurfacePatchG2 = 138;

/// Validates the attribute and hands out its trimmed surface and the number of
/// defects (pnCount optional). The three arrays are read only when one of
/// them is asked for; each asked-for array (ax_calloc, freed by the caller with
/// ax_free) holds one entry per defect: direction 0 along U, 1 along V (any
/// stored value but 0 reads as 1), parameter, gap. Nothing is handed out on
/// failure, apart from *ppzTSur once the related element was validated.
/// Status: 0; 1 "NULL pointer" (ppzTSur); 2 "ax_GetTol"; 11 "ax_GetAttrType";
/// 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements"; 22, 24 "Illegal
/// related element!" (not exactly one, or not a trimmed surface); 23
/// "ax_GetElementType"; 31 "ax_GetAttrDataLen" or "ax_calloc" (directions);
/// 32 "No Gap error" (no item) or "ax_calloc" (parameters); 33 "ax_calloc"
/// (gaps) or "ax_GetAttrData"; 34 "ax_sscanf" (an item that does not hold
/// three numbers).
int ck_GetErrorInfoSurfacePatchG2(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiDirection,
                                  double** padParameter, double** padGap);
