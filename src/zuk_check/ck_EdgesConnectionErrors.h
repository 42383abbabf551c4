// The check-error attributes of how consecutive edges of a loop meet:
// EdgesAcuteConnection (type 128, at an acute angle), EdgesG1Con (type 146,
// not tangent) and EdgesG2Con (type 147, not curvature-continuous). Each is
// related to the parameter curve at whose end the defect was found and holds
// one value; the next edge is found again when the line is written.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Category ids and attribute types.
constexpr int kCkEdgesAcuteConnection = 128;
constexpr int kCkEdgesG1Con = 146;
constexpr int kCkEdgesG2Con = 147;

/// Records the value (an angle in degrees, for G2 the gap) at the end of the
/// parameter curve. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetUvcEdge"; 2 "ax_GetElementBody"; 3
/// "ax_CreateAttribute"; 4 "ax_AttachAttribute"; 6 "ax_addatr". A failed
/// call leaves no attribute.
int ck_SetErrorEdgesAcuteConnection(_AX_UVCRV* pzUvc, double dAngle, _AX_ATTRIBUTE** ppzAttr);
int ck_SetErrorEdgesG1Con(_AX_UVCRV* pzUvc, double dAngle, _AX_ATTRIBUTE** ppzAttr);
int ck_SetErrorEdgesG2Con(_AX_UVCRV* pzUvc, double dGap, _AX_ATTRIBUTE** ppzAttr);

/// The parameter curve (required) and, when asked, the value.
/// Status: 0; 1 "NULL pointer"; 11, 12, 21 to 24 as every check-error getter;
/// 31 "ax_GetAttrDataLen"; 32 "Illegal attribute data" (not one item) or the
/// item unreadable.
int ck_GetErrorInfoEdgesAcuteConnection(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdAngle);
int ck_GetErrorInfoEdgesG1Con(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdAngle);
int ck_GetErrorInfoEdgesG2Con(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdGap);

/// One line (2901, 4701, 4801) with the edge ids of the parameter curve and of
/// the next one in its loop (for G1 and G2 the next non-degenerate one) and
/// the value, whatever the write-identification flag.
/// Status: 0; 1 "NULL file pointer"; 2 the getter; 3 the next curve; 11 (for
/// G1 and G2 21) "ax_GetUvcEdge"; 12 "ax_getidx".
int ck_WriteLogEdgesAcuteConnection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogEdgesG1Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
int ck_WriteLogEdgesG2Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
