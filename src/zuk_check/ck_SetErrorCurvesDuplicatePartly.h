// The check-error attribute of the CurvesDuplicatePartly category (type 209): two
// edges whose curves overlap over a portion.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkCurvesDuplicatePartly = 209;

/// Records the pair in their common body with, per edge, the overlap's length and its start and end parameter on
/// that edge's curve. Status: 0; 1 "ax_GetElementCommonBody"; 2 "No Common Body"; 3 "ax_MaxAttrIdBody"; 4
/// "ax_CreateAttribute"; 5 "ax_AttachAttribute"; 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorCurvesDuplicatePartly(_AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, double dLength1, double dStart1,
                                     double dEnd1, double dLength2, double dStart2, double dEnd2,
                                     _AX_ATTRIBUTE** ppzAttr);
