// The check-error attributes of an edge's curve judged segment by segment:
// CurveSegG0 (type 130, a gap between consecutive segments), CurveSegG2 (type
// 131, a curvature jump) and CurveSelfInt (type 132, the curve meets itself).
// Each is related to the edge and holds one item per defect.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Category ids and attribute types.
constexpr int kCkCurveSegG0 = 130;
constexpr int kCkCurveSegG2 = 131;
constexpr int kCkCurveSelfInt = 132;

// Setters: *ppzAttr (may be null) receives the attribute. Status: 0; 1 "NULL
// pointer" (arrays of a positive count), nothing made; 1 "ax_GetElementBody";
// 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13 "ax_addatr". A failed
// call leaves no attribute.

/// Per gap the indices of the two control points it lies between (aiPair).
int ck_SetErrorCurveSegG0(_AX_EDGE* pzEdge, int nGap, const int* aiPair, _AX_ATTRIBUTE** ppzAttr);
/// Per defect the curve parameter and the gap measured there.
int ck_SetErrorCurveSegG2(_AX_EDGE* pzEdge, int nGap, const double* adParam, const double* adGap,
                          _AX_ATTRIBUTE** ppzAttr);
/// Per self-intersection the two curve parameters (adPair).
int ck_SetErrorCurveSelfInt(_AX_EDGE* pzEdge, int nInt, const double* adPair, _AX_ATTRIBUTE** ppzAttr);

/// The edge (required), the number of gaps and, when asked, a new array of
/// the index pairs (the caller frees it with ax_free).
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetTol"; 11, 12, 21 to 24 as every
/// check-error getter; 31 "ax_GetAttrDataLen"; 32 "ax_calloc"; 33 an item.
int ck_GetErrorInfoCurveSegG0(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnGap, int** paiPair);
/// The edge (required), the number of defects and, when asked, new arrays of
/// the parameters and gaps. Status: 0; 1; 2; 11 to 24; 31; 32 "No Gap error"
/// (no item) or the parameter array; 33 the gap array; 34 an item.
int ck_GetErrorInfoCurveSegG2(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnGap, double** padParam,
                              double** padGap);
/// The edge (required), the number of self-intersections and, when asked, a
/// new array of the parameter pairs. Status: 0; 1; 11 to 24; 31; 32 the array
/// or an item.
int ck_GetErrorInfoCurveSelfInt(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnInt, double** padPair);

/// The head 3101 (edge id, count), then a line 3102 per gap with its indices.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogCurveSegG0(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
/// The head 3201, then a line per defect with parameter and gap (3202 the
/// first, 3203 the others). Status: 0; 1; 11; 12.
int ck_WriteLogCurveSegG2(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
/// Write-identification flag 0: one line, the head 3301 (edge id, count) and a
/// piece 3302 per self-intersection; 1: the head with the edge's
/// identification text, then the same pieces; 2: the text, the curve's point
/// at the first parameter (the origin without one) and the count.
/// Status: 0; 1; 11; 12; 20 "ax_GetTol"; 21 "ax_GetEdgeGeometryPtr"; 29
/// "invalid flag".
int ck_WriteLogCurveSelfInt(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
