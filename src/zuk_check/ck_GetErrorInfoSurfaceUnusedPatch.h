// Reading back the SurfaceUnusedPatch check-error attribute (type 161), as the
// stored spans or as the span range that stays in use.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's trimmed surface; with any other output given, both index
/// outputs are required and receive new arrays of the unused u and v spans
/// (null for none; the caller frees them with ax_free), and the counts go to
/// *pnU and *pnV when asked.
/// Status: 0; 1 "NULL pointer" (ppzTSur); 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 33 item 0 (nu) unreadable or
/// not a count the items hold; 34 "Cannot allocate memory" (or no u output);
/// 35 an index item; 36 item nu + 1 (nv) unreadable or not the rest of the
/// items; 37 "Cannot allocate memory" (or no v output).
int ck_GetErrorInfoSurfaceUnusedPatch2(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU, int* pnV,
                                       int** paiV);

/// The trimmed surface and, per direction, the first and last span index still
/// in use; all outputs required. A direction whose unused spans run from the
/// first span to the last with a gap gives the spans of the first gap; one
/// without a gap leaves its outputs unchanged.
/// Status: 0; 1 "NULL pointer" or ck_GetErrorInfoSurfaceUnusedPatch2 failed; 2
/// the range could not be computed (no surface record, "nfGetInt").
int ck_GetErrorInfoSurfaceUnusedPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUStart, int* piUEnd,
                                      int* piVStart, int* piVEnd);
