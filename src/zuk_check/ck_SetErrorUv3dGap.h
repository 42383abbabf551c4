// The check-error attribute of the Uv3dGap category (type 190): the UV3D curves
// (3D images of the parameter curves) of one edge's two parameter curves lie
// too far apart.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of Uv3dGap.
constexpr int kCkUv3dGap = 190;

/// Records the gap: related to the edge and the two curves' faces; items the
/// parameters on the two UV3D curves at the largest gap, the gap, and the
/// point on each UV3D curve. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "Null pointer"; 2 "ax_GetElementCommonBody"; 3
/// "ax_CreateAttribute"; 11 "ax_GetUvcEdge"; 12 "ax_GetUvcFace"; 13 "Invalid
/// input element" (two edges); 21, 22 "ax_AttachAttribute" (edge, faces); 33
/// "ax_addatr". A failed call leaves no attribute.
int ck_SetErrorUv3dGap(_AX_UVCRV* const apzUvc[2], const double adParam[2], double dGap,
                       const double aadPoint[2][3], _AX_ATTRIBUTE** ppzAttr);
