// The check-error attributes of the degree and kind of an edge's curve:
// CurveMaxOrder (type 133), CurveAnalytic (type 134), CurveLinearHighDegree
// (type 186) and CurveHighDegreeConic (type 213). The degree categories store
// nothing: the order is read from the edge's curve when the attribute is read.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Category ids and attribute types.
constexpr int kCkCurveMaxOrder = 133;
constexpr int kCkCurveAnalytic = 134;
constexpr int kCkCurveLinearHighDegree = 186;
constexpr int kCkCurveHighDegreeConic = 213;

/// Record the edge. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (no attribute left).
int ck_SetErrorCurveMaxOrder(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
int ck_SetErrorCurveHighDegreeConic(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
int ck_SetErrorCurveLinearHighDegree(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr);
/// The CurveAnalytic setter: one item, the analytic type code (1 Line, 2
/// Polyline, 3 Circle, 4 Ellipse, 5 Parabola, 6 Hyperbola). Status: 0; 1, 2, 3
/// as above; 6 "ax_addatr".
int ck_SetErrorCurveType(_AX_EDGE* pzEdge, int iType, _AX_ATTRIBUTE** ppzAttr);

/// The edge (required) and, when asked, the order (CurveMaxOrder) or the
/// degree, order - 1 (the other two), of its curve now.
/// Status: 0; 1 "NULL pointer" (for HighDegreeConic "null pointer", also for
/// a null attribute); 11, 12, 21 to 24 as every check-error getter; 31
/// "ax_GetEdgeGeometryPtr"; 32 "ac_GetNbcOrder".
int ck_GetErrorInfoCurveMaxOrder(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piOrder);
int ck_GetErrorInfoCurveHighDegreeConic(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piDegree);
int ck_GetErrorInfoCurveLinearHighDegree(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piDegree);
/// The edge (required) and, when asked, the stored type code. Status: 0; 1;
/// 11 to 24; 31 "ax_GetAttrDataLen"; 32 "Illegal Data Length"; 33 the item.
int ck_GetErrorInfoCurveAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piType);

/// Lines 3401 (edge id, degree), 8701, 11401 (edge id, degree) and 3501 (edge
/// id, type name), whatever the write-identification flag.
/// Status: 0; 1 "NULL file pointer" (HighDegreeConic: "null pointer", also for
/// a null attribute); 11 the getter; 12 "ax_getidx"; for CurveAnalytic 21
/// "invalid type" (a code outside 1 to 6; nothing written).
int ck_WriteLogCurveMaxOrder(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogCurveHighDegreeConic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogCurveLinearHighDegree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogCurveAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
