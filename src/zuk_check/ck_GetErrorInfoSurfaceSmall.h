// Reading back the SurfaceSmall check-error attribute (type 139).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's trimmed surface; with both narrow outputs given, also the
/// narrow flags (1 or 0) and, when asked for, the widths: the U width for a
/// surface narrow in U only, the V width for one narrow in V only, both only
/// when both width outputs are given for one narrow in both (else neither).
/// Status: 0; 1 "NULL pointer" (ppzTSur); 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 "Data length must be 2"; 33
/// "ax_GetAttrData" or "ax_sscanf"; 34 "Invalid flag" (outputs untouched).
int ck_GetErrorInfoSurfaceSmall(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pbNarrowU, int* pbNarrowV,
                                double* pdWidthU, double* pdWidthV);
