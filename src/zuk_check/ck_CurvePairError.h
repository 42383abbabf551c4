// Folder-local: the record of a pair of parameter curves with points of
// parameter space, shared by FacePartlySmall, LoopsIntersect and
// LoopsIntersectWithUv3d, and the edge and faces of two curves of one edge,
// shared by UvCurveGap and Uv3dGap.
#pragma once

#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_list/ax_ElementHandle.h"

/// The codes a category gives the steps of its setter.
struct CkCurvePairSetCodes {
  int iEdge;     // ax_GetUvcEdge of the first curve
  int iBody;     // ax_GetElementBody of its edge
  int iCreate;   // ax_CreateAttribute
  int iFirst;    // attaching to the first curve
  int iSecond;   // attaching to the second
  int iAddItem;  // ax_addatr
};

/// The attribute in the body of the first curve's edge, related to the first
/// curve and, when it is another one, the second, with the items. Nothing is
/// left in the body on failure. Status: 0 or one of the codes.
int ck_SetCurvePairError(const char* acName, const char* acSrc, int iCategory, _AX_UVCRV* pzFirst,
                         _AX_UVCRV* pzSecond, const CkErrorItems& zItems, const CkCurvePairSetCodes& zCodes,
                         _AX_ATTRIBUTE** ppzAttr);

/// The pair (the first curve twice for one related curve) and the number of
/// items. Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 not one or two related elements; iCodeType
/// "ax_GetElementType"; iCodeType + 1 not a parameter curve; 31
/// "ax_GetAttrDataLen".
int ck_GetCurvePairError(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                         int iCodeType, _AX_UVCRV* apPair[2], int* pnItem);

/// The getter of a record of a curve pair and its points of parameter space:
/// 1 "NULL pointer" (apPair), the codes of ck_GetCurvePairError, 32 reading
/// the points. *pnPoint is -1 for none.
int ck_GetCurvePairPoints(const char* acName, const char* acSrc, int iCategory, int iCodeType,
                          _AX_ATTRIBUTE* pzAttr, _AX_UVCRV* apPair[2], int* pnPoint, double** padPoint);

/// Items iFirst .. iFirst + nPoint - 1 as (u, v) pairs into a new array of
/// 2 * nPoint reals (ax_calloc), u then v per point; an item that does not
/// scan leaves zeros. Status: 0; iCode "ax_calloc" or "ax_GetAttrData".
int ck_ReadParameterPoints(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iFirst, int nPoint,
                           int iCode, double** padPoint);

/// The face of the first curve and the edges of both, with their ids.
struct CkCurvePairIds {
  _AX_FACE* pzFace = nullptr;
  _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
  long iFaceId = 0;
  long aiEdgeId[2] = {0, 0};
};

/// The edges of both curves and their ids into pzIds. Status: 0; iCodeEdge
/// "ax_GetUvcEdge"; iCodeEdge + 1 "ax_getidx".
int ck_GetCurvePairEdgeIds(const char* acName, const char* acSrc, _AX_UVCRV* const apPair[2], int iCodeEdge,
                           CkCurvePairIds* pzIds);

/// For the loop-intersection writers: the face of the first curve's loop and
/// the edges of both curves, with ids. Status: 0; 12 "ax_GetUvcLoop"; 13
/// "ax_GetLoopFace"; 14 "ax_getidx" (face); 15 "ax_GetUvcEdge"; 16 "ax_getidx" (edge).
int ck_GetLoopPairIds(const char* acName, const char* acSrc, _AX_UVCRV* const apPair[2], CkCurvePairIds* pzIds);

/// Relates the edge the two curves lie on and the face of each to pzAttr.
/// Status: 0; 11 "ax_GetUvcEdge"; 12 "ax_GetUvcFace"; 13 "Invalid input
/// element" (not one edge); 21 relating the edge; 22 relating a face.
int ck_AttachCurvePairEdgeAndFaces(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr,
                                   _AX_UVCRV* const apzUvc[2]);
