// Reading back the Uv3dShort check-error attribute (type 188).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The number of related parameter curves, an array of them in related order
/// and, when padLength is given, an array of their lengths (item i for curve
/// i). Arrays come from ax_calloc, are freed by the caller with ax_free and
/// are handed out only on success.
/// Status: 0; 1 "NULL pointer" (attribute, pnUvc or papUvc); 11
/// "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 23 "ax_GetElementType"; 24 "Illegal related
/// element!"; 30 "ax_calloc"; 9 "ax_GetAttrData" or "Inconsistent data
/// length" (not one item per curve); 31 "ax_sscanf".
int ck_GetErrorInfoUv3dShort(_AX_ATTRIBUTE* pzAttr, int* pnUvc, _AX_UVCRV*** papUvc, double** padLength);
