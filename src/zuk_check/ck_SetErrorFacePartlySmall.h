// The check-error attribute of the FacePartlySmall category (type 218): the
// parameter curves that bound a narrow part of a face, with points that mark it.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of FacePartlySmall.
constexpr int kCkFacePartlySmall = 218;

/// Records the first curve and, when it is another one, the second, with
/// nPoint points of parameter space (adPoint: u, v per point; none for
/// nPoint <= 0). *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "NULL pointer" (a curve, or the points for nPoint > 0); 21
/// "ax_GetUvcEdge"; 22 "ax_GetElementBody"; 23 "ax_CreateAttribute"; 25, 26
/// "ax_AttachAttribute" (first, second); 33 "ax_addatr". Nothing is left in
/// the body on failure.
int ck_SetErrorFacePartlySmall(_AX_UVCRV* pzFirst, _AX_UVCRV* pzSecond, int nPoint, const double* adPoint,
                               _AX_ATTRIBUTE** ppzAttr);
