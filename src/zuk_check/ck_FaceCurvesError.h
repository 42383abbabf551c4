// Steps shared by the FaceWithDegenUvc and FaceWithOnBndUvc categories: a face with
// some of its parameter curves, one record per face.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Setter: the face first, then the curves in the order given. bZeroAllowed: a count of 0 is accepted
/// (FaceWithDegenUvc), and curves may then be null. A face that carries one record of the category already gets
/// none more (0, *ppzAttr untouched). Status: 0; 1 "Null pointer"; 2 "Invalid argument"; 3 "ax_GetElementBody"; 4
/// "ax_GetElmRelatedAttribute"; 5 "Attribute is duplicated"; 22 "ax_CreateAttribute"; 23 "ax_AttachAttribute". A
/// failure leaves no attribute.
int ck_SetErrorFaceCurves(const char* acName, const char* acSrc, int iCategory, int bZeroAllowed, _AX_FACE* pzFace,
                          int nCurve, _AX_UVCRV* const* apCurve, _AX_ATTRIBUTE** ppzAttr);

/// Getter: the face, the number of curves and (when there is one) their array, caller-owned.
/// bFaceAloneRefused: a record of the face alone gives 30 too (FaceWithOnBndUvc). Status: 0; 1 "NULL
/// pointer"; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements"; 22, 23 "Illegal
/// related element!" (first not a face, another not a parameter curve) or 23 "ax_GetElementType"; 30 no
/// related element (not reported) or "ax_calloc".
int ck_GetErrorFaceCurves(const char* acName, const char* acSrc, int iCategory, int bFaceAloneRefused,
                          _AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace, int* pnCurve, _AX_UVCRV*** papCurve);

/// Writer: the face and count line (iMsgNo), then the edge of each curve (iMsgNo + 1, the last keeping its line
/// break). Status: 0; 1 "NULL pointer"; 11 the getter; 12 "ax_getidx" of the face; 21 "ax_GetUvcEdge"; 22
/// "ax_getidx" of an edge.
using CkFaceCurvesGetter = int (*)(_AX_ATTRIBUTE*, _AX_FACE**, int*, _AX_UVCRV***);
int ck_WriteLogFaceCurves(const char* acName, const char* acSrc, CkFaceCurvesGetter pfGet, const char* acGetter,
                          int iMsgNo, _AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
