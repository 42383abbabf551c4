// Reading back the SurfacesDuplicate check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The number of related elements and, when papElement is given, their array (the caller frees it with ax_free);
/// neither their number nor their types are tested. Status: 0; 1 "NULL pointer" (count); 11 "ax_GetAttrType"; 12
/// "Illegal attribute type!"; 21 "ax_GetAttrAllElements".
int ck_GetErrorInfoSurfacesDuplicate(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement);
