// Steps shared by the CurvesG1Con and CurvesG2Con categories: a vertex, the edges
// of two of its uses, and one value.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Setter of such a record (codes of ck_SetErrorCurvesG1Con).
int ck_SetErrorVertexEdgePair(const char* acName, const char* acSrc, int iCategory, _AX_VERTEX* pzVertex,
                              _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dValue, _AX_ATTRIBUTE** ppzAttr);

/// Getter of such a record (codes of ck_GetErrorInfoCurvesG1Con); every output may be null.
int ck_GetErrorVertexEdgePair(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                              _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2, double* pdValue);

/// Writer of such a record: one line of the vertex id, both edge ids and the value
/// (codes of ck_WriteLogCurvesG1Con; iVertexIdCode the code of the vertex id).
using CkVertexEdgePairGetter = int (*)(_AX_ATTRIBUTE*, _AX_VERTEX**, _AX_EDGE**, _AX_EDGE**, double*);
int ck_WriteLogVertexEdgePair(const char* acName, const char* acSrc, CkVertexEdgePairGetter pfGet, const char* acGetter,
                              int iVertexIdCode, int iMsgNo, const char* acDefault, _AX_ATTRIBUTE* pzAttr,
                              std::FILE* pzFile);
