// Reading back the SurfaceReversedNormal check-error attribute (type 210).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's trimmed surface; the record count into *pnRecord and, with
/// padValue, a new array of six reals per record (the caller frees it with
/// ax_free); both optional.
/// Status: 0; 1 "NULL pointer" (ppzTSur); 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 "Inconsistent data length"
/// (at most one item); 33 "ax_GetAttrData" or "ax_sscanf" of the count; 34
/// "Inconsistent data length" (items not 3n + 1); 41 "ax_calloc"; 42, 43, 44
/// the first, second, third item of a record.
int ck_GetErrorInfoSurfaceReversedNormal(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnRecord, double** padValue);
