// Reading back the EdgeBadDir check-error attribute (type 104).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The loop of the attribute's parameter curve, the curve's edge and the edge
/// of the next non-degenerate curve of the loop, each into its output when
/// that is given. Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute
/// type!"; 21 the related curve is not one parameter curve; 22
/// "ax_GetUvcLoop"; 23 "ax_CheckUvcDegen"; 24 "degenerate edge"; 25
/// "ax_GetNonDegenUvcNextInLoop"; 31, 32 "ax_GetUvcEdge" (curve, next curve).
int ck_GetErrorInfoEdgeBadDir(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, _AX_EDGE** ppzEdge,
                              _AX_EDGE** ppzNextEdge);
