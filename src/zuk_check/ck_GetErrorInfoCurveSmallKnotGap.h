// Reading back the CurveSmallKnotGap check-error attribute, with or without the
// gaps on the edge's curve as it is now.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge, the number of small gaps and, when paiIndex is given, their knot indices (caller-owned). Status: 0;
/// 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related edge); 31 "ax_GetAttrDataLen"; 32 "ax_calloc"; 33 an
/// item unreadable.
int ck_GetErrorInfoCurveSmallKnotGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnCount, int** paiIndex);

/// As above, and when padGap is given one gap per stored index, knot[k] - knot[k - 1]
/// of the edge's curve now. Further status: 41 "ax_GetEdgeGeometryPtr"; 42 "nwGetInt";
/// 45 "ax_calloc"; 44 "nwGetDbl", or "Invalid knot index" for a stored index outside
/// 1 .. knot count - 1 (the curve may have changed since the check).
int ck_GetErrorInfoCurveSmallKnotGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnCount, int** paiIndex,
                                     double** padGap);
