// Reading back the LoopSelfIntersect check-error attribute (type 111).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The two curves (apzUvc, required; one curve given twice), the number of
/// stored intersections (-1 when none is stored: too many to list) and, when
/// asked and there are some, a new array of the two parameters per
/// intersection (the caller frees it with ax_free).
/// Status: 0; 1 "NULL pointer" (apzUvc); 11 "ax_GetAttrType"; 12 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements"; 22 not one or two elements;
/// 25, 26 an element not a parameter curve; 31 "ax_GetAttrDataLen"; 32 the
/// array or an item.
int ck_GetErrorInfoLoopSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apzUvc[2], int* pnPair, double** padPair);

/// The pairs of the first nPair items into a new array for *padPair. Status: 0;
/// iCode for the allocation or an item. Reported under acName.
int ck_ReadLoopIntersectionPairs(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int nPair, int iCode,
                                 double** padPair);
