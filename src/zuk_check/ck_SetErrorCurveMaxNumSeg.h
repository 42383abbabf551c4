// The check-error attributes of the CurveMaxNumSeg (type 120) and Uv3dMaxNumSeg
// (type 189) categories: an edge's curve, or a parameter curve's UV3D curve,
// has too many segments. No number is stored: it is counted when read.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category ids and attribute types of CurveMaxNumSeg and Uv3dMaxNumSeg.
constexpr int kCkCurveMaxNumSeg = 120;
constexpr int kCkUv3dMaxNumSeg = 189;

/// Records the edge. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (no attribute left).
int ck_SetErrorCurveMaxNumSeg(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);

/// Records the parameter curve. Status: 0; 1 "Null pointer"; 2
/// "ax_GetElementBody"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute" (no
/// attribute left).
int ck_SetErrorUv3dMaxNumSeg(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr);
