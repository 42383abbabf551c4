// Reading back the LoopsIntersect check-error attribute (type 112).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The curve pair (the first curve twice for one related curve); *pnPoint
/// (when given) the number of points, -1 without any; *padPoint (when given
/// and there are points) 2 * count reals, u then v per point (ax_calloc,
/// freed by the caller). An item that does not scan leaves zeros.
/// Status: 0; 1 "NULL pointer" (pair); 11, 12, 21 as every getter; 22 not one
/// or two related elements; 23 "ax_GetElementType"; 24 not a parameter
/// curve; 31 "ax_GetAttrDataLen"; 32 "ax_calloc" or "ax_GetAttrData".
int ck_GetErrorInfoLoopsIntersect(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint);
