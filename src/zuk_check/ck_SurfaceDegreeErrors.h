// The check-error attributes of the degree and kind of a trimmed surface:
// SurfaceMaxOrder (type 140), SurfaceAnalytic (type 141),
// SurfacePlanarHighDegree (type 187) and SurfaceRevolutionHighDegree (type
// 215). The degree categories store nothing: orders and the rotation
// direction are read from the surface when the attribute is read.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Category ids and attribute types.
constexpr int kCkSurfaceMaxOrder = 140;
constexpr int kCkSurfaceAnalytic = 141;
constexpr int kCkSurfacePlanarHighDegree = 187;
constexpr int kCkSurfaceRevolutionHighDegree = 215;

/// Record the surface. *ppzAttr (may be null) receives the attribute (the
/// revolution setter clears it first). Status: 0; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute" (no attribute left).
int ck_SetErrorSurfaceMaxOrder(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr);
int ck_SetErrorSurfacePlanarHighDegree(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr);
int ck_SetErrorSurfaceRevolutionHighDegree(_AX_TSUR* pzTSur, _AX_ATTRIBUTE** ppzAttr);
/// The SurfaceAnalytic setter: one item, the analytic type code (1 Plane, 2
/// Cylinder, 3 Cone, 4 Sphere, 5 Torus, 6 Revolution, 7 Tabcyl, 8 Infplane, 9
/// Helix). Status: 0; 1, 2, 3 as above; 6 "ax_addatr".
int ck_SetErrorSurfaceType(_AX_TSUR* pzTSur, int iType, _AX_ATTRIBUTE** ppzAttr);

/// The surface (required) and, when both outputs are given, the U and V
/// orders (MaxOrder) or degrees (PlanarHighDegree) of its geometry now.
/// Status: 0; 1 "NULL pointer"; 11, 12, 21 to 24 as every check-error getter;
/// 31 "ax_GetTSurGeometryPtr"; 32, 33 "ac_GetNbfOrder" in U, V.
int ck_GetErrorInfoSurfaceMaxOrder(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUOrder, int* piVOrder);
int ck_GetErrorInfoSurfacePlanarHighDegree(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUDegree,
                                           int* piVDegree);
/// The surface (required) and, when asked, the stored type code. Status: 0;
/// 1; 11 to 24; 31 "ax_GetAttrDataLen"; 32 "Illegal Data Length"; 33 the item.
int ck_GetErrorInfoSurfaceAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piType);
/// The surface (required) and, each when asked, the rotation direction (0 U,
/// 1 V) and the U and V degrees. Status: 0; 1; 11 to 24; 31
/// "ax_GetTSurGeometryPtr"; 32 "ac_GetNbfRotationParam"; 33, 34
/// "ac_GetNbfOrder" in U, V.
int ck_GetErrorInfoSurfaceRevolutionHighDegree(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piDirection,
                                               int* piUDegree, int* piVDegree);

/// Lines 4101 (surface id, U and V degree), 8801 (the same), 4201 (surface
/// id, type name) and 11601-11604 (surface id, rotation direction, degrees),
/// whatever the write-identification flag.
/// Status: 0; 1 "NULL file pointer" (revolution: "NULL pointer", also for a
/// null attribute); 11 the getter; 12 "ax_getidx"; for SurfaceAnalytic 21
/// "invalid type" (a code outside 1 to 9; nothing written).
int ck_WriteLogSurfaceMaxOrder(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogSurfacePlanarHighDegree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogSurfaceAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogSurfaceRevolutionHighDegree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
