// Reading back the SurfacesDuplicateExactly check-error attribute: one group of
// exactly duplicated surfaces.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of SurfacesDuplicateExactly.
constexpr int kCkSurfacesDuplicateExactly = 179;

/// The number of related elements and, when papElement is given, their array (the caller frees it with ax_free);
/// neither their number nor their types are tested. Status: 0; 1 "NULL pointer" (count); 11 "ax_GetAttrType"; 12
/// "Illegal attribute type!"; 21 "ax_GetAttrAllElements".
int ck_GetErrorInfoSurfacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement);
