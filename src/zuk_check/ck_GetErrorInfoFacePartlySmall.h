// Reading back the FacePartlySmall check-error attribute (type 218).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The curve pair (the first curve twice for one related curve); *pnPoint
/// (when given) the number of points, -1 without any; *padPoint (when given
/// and there are points) an array of 2 * count reals, u then v per point
/// (ax_calloc, freed by the caller with ax_free). An item that does not scan
/// leaves zeros. Status: 0; 1 "NULL pointer" (pair); 11 "ax_GetAttrType"; 12
/// "Illegal attribute type!"; 21 "ax_GetAttrAllElements"; 22 not one or two
/// related elements; 25 "ax_GetElementType"; 26 not a parameter curve; 31
/// "ax_GetAttrDataLen"; 32 "ax_calloc" or "ax_GetAttrData".
int ck_GetErrorInfoFacePartlySmall(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint);
