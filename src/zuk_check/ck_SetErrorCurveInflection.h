// The check-error attribute of the CurveInflection category (type 135): the
// segments of an edge's curve with too many inflection points.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of CurveInflection.
constexpr int kCkCurveInflection = 135;

/// Records nSeg error segments: aiSeg holds k_j, n_j per segment (segment
/// index among the distinct knots, number of inflection points), row j of the
/// nSeg x nRow table adParam its n_j parameters. *ppzAttr (may be null)
/// receives the attribute. Status: 0; 10 "Inconsistent data length" (a count
/// below 0, n_j above nRow, a null array for a non-empty table; nothing made);
/// 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 15
/// "ax_addatr". A failure leaves no attribute.
int ck_SetErrorCurveInflection(_AX_EDGE* pzEdge, int nSeg, int nRow, const int* aiSeg, const double* adParam,
                               _AX_ATTRIBUTE** ppzAttr);
