// Reading back the CurveMaxNumSeg (type 120) and Uv3dMaxNumSeg (type 189)
// check-error attributes: the segment count is counted from the curve now.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge (required) and, when asked, the number of segments of its 3D
/// curve now (distinct knot values - 1).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetEdgeGeometryPtr"; 32 "gm_GetNbcKnots".
int ck_GetErrorInfoCurveMaxNumSeg(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnSeg);

/// The parameter curve (required) and, when asked, the number of segments of
/// its UV3D curve, which is made and stored first when missing.
/// Status: 0; 1 "NULL pointer" (attribute or curve output); 2 "ax_GetTol";
/// 11, 12, 21 to 24 as every check-error getter; 31 "ax_PrepareAndGetUV3DPtr"
/// (also when none is registered); 32 "gm_GetNbcKnots".
int ck_GetErrorInfoUv3dMaxNumSeg(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, int* pnSeg);
