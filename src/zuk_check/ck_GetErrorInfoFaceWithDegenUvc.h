// Reading back the FaceWithDegenUvc check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The face, the number of curves into pnCurve and, when there is a curve, their array into papCurve (caller-
/// owned; untouched otherwise). Status: 0; 1 "NULL pointer"; 11 "ax_GetAttrType"; 12 "Illegal attribute type!";
/// 21 "ax_GetAttrAllElements"; 22 "Illegal related element!" (first not a face); 23 "ax_GetElementType" or
/// "Illegal related element!" (another not a parameter curve); 30 no related element (not reported), or
/// "ax_calloc".
int ck_GetErrorInfoFaceWithDegenUvc(_AX_ATTRIBUTE* pzAttr, _AX_FACE** ppzFace, int* pnCurve, _AX_UVCRV*** papCurve);
