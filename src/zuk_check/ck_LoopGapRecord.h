// The record shared by the LoopGap and LoopGapWithUv3d categories: the loop's
// face, then the first vertex and edge, then the second vertex and edge where
// they differ from the first, and one item, the gap.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Creates and fills the record of type iCategory. Status: 0; 1
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 9 "ax_GetLoopFace"; 10, 11, 13
/// "ax_AttachAttribute" (face, a vertex, an edge); 22 "ax_addatr". Reported
/// under acName; a failed call leaves no attribute.
int ck_SetLoopGapRecord(const char* acName, const char* acSrc, int iCategory, _AX_LOOP* pzLoop,
                        _AX_VERTEX* const apzVertex[2], _AX_EDGE* const apzEdge[2], double dGap,
                        _AX_ATTRIBUTE** ppzAttr);

/// The vertex and edge of each of two vertex uses in one body. Status: 0;
/// iCode "ax_GetElementCommonBody" or "no common body" (iCode + 1 for the
/// latter); 11 "ax_GetVxeEdge"; 12 "ax_GetVxeVertex". Reported under acName.
int ck_GetLoopGapUses(const char* acName, const char* acSrc, int iCode, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2,
                      _AX_VERTEX* apzVertex[2], _AX_EDGE* apzEdge[2]);

/// Reads the record of type iCategory back; every output optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 "Illegal related element!" (not three to five
/// elements); 23, 24 the face or the fourth element; 25, 26 a vertex; 27, 28 an
/// edge; 29 the loop of the face and the first edge not found; 31, 32, 33 the
/// gap item.
int ck_GetLoopGapRecord(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                        _AX_LOOP** ppzLoop, _AX_VERTEX* apzVertex[2], _AX_EDGE* apzEdge[2], double* pdGap);

/// The mode-2 line: the texts of the face and the two edges, the first
/// vertex's point (the origin when it cannot be read, reported) and the gap.
void ck_WriteLoopGapPointLine(const char* acName, const char* acSrc, std::FILE* pzFile, _AX_FACE* pzFace,
                              _AX_VERTEX* pzVertex, _AX_EDGE* const apzEdge[2], double dGap);
