// Reading back the SurfaceSmallBnd check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface, the side flags into the outputs given and, when padLength is given, a new caller-owned array of
/// the four lengths (U0, U1, V0, V1). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related surface);
/// 31 "ax_GetAttrDataLen"; 32 "Illegal Data Length" (not three items); 33 an item unreadable; 41 "ax_calloc".
int ck_GetErrorInfoSurfaceSmallBnd(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUFlags, int* piVFlags,
                                   double** padLength);
