// The check-error attribute of the EdgeUvGap category (type 198): a gap between an
// edge and the image of one of its parameter curves.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkEdgeUvGap = 198;

/// Records the curve's face, then its edge, with the curve parameter and size of the largest gap and the image
/// point there (three reals). Status: 0; 1 "ax_GetUvcFace", or "NULL pointer" for no point (nothing made); 2
/// "ax_GetUvcEdge"; 3 "ax_GetElementBody"; 4 "ax_CreateAttribute"; 5, 6 "ax_AttachAttribute" (face, edge); 9
/// "ax_addatr". A failure leaves no attribute.
int ck_SetErrorEdgeUvGap(_AX_UVCRV* pzUvc, double dParam, const double* adPoint, double dGap, _AX_ATTRIBUTE** ppzAttr);
