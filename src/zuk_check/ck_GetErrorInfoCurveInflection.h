// Reading back the CurveInflection check-error attribute: the segment table as
// stored, or all inflection parameters as one list.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge, S (error segments), R (row length), the 2 x S segment array (k_j,
/// n_j) and the S x R parameter table (row j filled up to n_j, zeros after);
/// all but ppzEdge may be null, arrays belong to the caller (ax_free).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21, 22, 23, 24 (one
/// related edge); 31 "ax_GetAttrDataLen"; 32 item 0 unreadable; 33, 34
/// "ax_calloc"; 35 a segment item, 36 a parameter item unreadable; 37
/// "Inconsistent data length" (S or R below 0, S x R beyond an int, n_j below 0
/// or above R, or items that do not add up to 1 + sum(n_j + 1)).
int ck_GetErrorInfoCurveInflection(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnSeg, int* pnRow, int** paiSeg,
                                   double** padParam);

/// The edge, the number of all inflection parameters, the largest n_j, and
/// all parameters segment after segment (caller-owned). All but ppzEdge may be
/// null. Status: the codes of ck_GetErrorInfoCurveInflection; 41 "ax_calloc".
int ck_GetErrorInfoCurveInflection2(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnTotal, int* pnLargest,
                                    double** padParam);
