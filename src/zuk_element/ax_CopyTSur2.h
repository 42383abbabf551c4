// The copy of one trimmed surface with its surface into the current body, shared
// through a mapping array with the other single-element copies.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

struct AX_MAPPING_ARRAY;

/// Copies the trimmed surface into the current body, moved by adTransform (4 x
/// 4, row by row, read only when bUseTransform is non-zero; the call keeps its
/// own copy). With a mapping array, a copy stored for the source's id is
/// handed out and nothing is made. iOption goes to the data copy (copy the
/// mesh too). *ppzCopy (may be null) receives the copy.
/// Status: 0; 1 "NULL pointer" (a transform asked for but not given) or
/// "ax_getidx"; 13 "ax_CopyTSurData".
int ax_CopyTSur2(_AX_TSUR* pzTSur, int bUseTransform, const double* adTransform, int iOption,
                 AX_MAPPING_ARRAY* pzMapping, _AX_TSUR** ppzCopy);
