// Reading back the SurfaceManyFaces check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The surface. Status: 0; 1 "NULL pointer"; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoSurfaceManyFaces(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur);

/// All related surfaces: their number and, when papElement is given, their array (caller-owned).
/// Status: 0; 1 "NULL pointer" (both outputs null); 11, 12, 21; 22 "Illegal related element!" (none);
/// 23 "ax_GetElementType"; 24 "Illegal related element!" (not a surface).
int ck_GetErrorInfoSurfaceManyFaces2(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement);
