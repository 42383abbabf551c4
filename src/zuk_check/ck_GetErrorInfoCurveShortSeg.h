// Reading back the CurveShortSeg check-error attribute (type 118).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge (required), the number of short segments and, when indices or
/// lengths are asked, new arrays of the segments' first-knot indices and
/// lengths (the caller frees them with ax_free).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32, 33 the arrays; 34 an item.
int ck_GetErrorInfoCurveShortSeg(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnSeg, int** paiKnot,
                                 double** padLength);

/// nCount "%ld%lf" items from item iFirst on into new arrays of indices and
/// reals. Status: 0; aiCode[0] the index array, aiCode[1] the real array,
/// aiCode[2] an item. Reported under acName.
int ck_ReadIndexRealItems(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iFirst, int nCount,
                          const int (&aiCode)[3], int** paiIndex, double** padValue);
