// Steps shared by the Uv3dShortSeg and Uv3dCusp categories: one record per edge
// that collects a block of findings per parameter curve of the edge.
#pragma once

#include <cstdio>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkUv3dShortSeg = 201;
constexpr int kCkUv3dCusp = 202;

/// The findings of one curve: a count, the point at the first, and per finding
/// an index with a length (201) or a parameter with an angle (202).
struct CkUv3dFindings {
  int nFinding;
  const int* aiIndex;      // 201: segment indices
  const double* adFirst;   // 202: cusp parameters
  const double* adSecond;  // 201: lengths; 202: angles
  const double* adPoint;   // three reals
};

/// Setter of category iCategory (201 or 202): the curve's block is appended to
/// its edge's record (a new one when the edge has none). A curve already
/// recorded changes nothing (0). Status: 0; 1 "null pointer" (curve, arrays, or
/// no finding); 2 "ax_GetElementBody"; 3, 10 "ax_GetElmRelatedAttribute"; 4,
/// 11 "Attribute is duplicated"; 5 "ax_GetUvcEdge"; 6 "ax_GetEdgeAllUvc" or
/// "ax_addatr"; 21 "invalid : 2 attributes are linked to the same edge"; 22
/// the getter; 23 "internal error"; 24 "ax_CreateAttribute"; 31
/// "ax_AttachAttribute". A new record that fails is deleted again.
int ck_SetErrorUv3dFindings(const char* acName, const char* acSrc, int iCategory, _AX_UVCRV* pzUvc,
                            const CkUv3dFindings& zFindings, _AX_ATTRIBUTE** ppzAttr);

/// What the getter hands out; every pointer may be null (not asked for).
struct CkUv3dFindingOutputs {
  int* pnCurve;
  _AX_UVCRV*** papCurve;
  int** panFinding;
  int*** paaiIndex;      // 201
  double*** paadFirst;   // 202
  double*** paadSecond;  // lengths or angles
  double** padPoint;
};

/// Getter of category iCategory; reads the older one-curve layout too. Arrays
/// belong to the caller (ax_free; ax_FreePointerArray for the arrays of
/// arrays). Status: 0; 1 "null pointer"; 2 "ax_GetAttrType"; 3 "attribute type
/// not match"; 4 "ax_GetAttrAllElements"; 5 "ax_GetElementType"; 6 "invalid
/// type of related element"; 7 "ax_GetAttrDataLen"; 10..13 "ax_calloc"; 20,
/// 22, 27 (201) or 31 (202) "internal error (failed to read info)" (also for a
/// count beyond the items left); 21, 23, 28 or 32 an item unreadable; 24 a
/// negative count.
int ck_GetErrorUv3dFindings(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                            const CkUv3dFindingOutputs& zOut);

/// The analytic type recognised for a surface within dTol, starting from
/// iType (the record's own). 0 or a failure status. The analytic conversion fills it.
using CkAnalyticTypeFunc = int (*)(const NF_SURFACE* pzSurf, double dTol, int iType, int* piRecognised);

/// Fills (or, with null, empties) the entry that recognises analytic surfaces;
/// while it is empty the record's own type is printed.
void ck_SetAnalyticTypeEntry(CkAnalyticTypeFunc pfFunc);

/// Writer of category iCategory (see ck_WriteLogUv3dShortSeg).
int ck_WriteLogUv3dFindings(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                            std::FILE* pzFile);
