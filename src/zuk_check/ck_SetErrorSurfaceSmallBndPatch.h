// The check-error attribute of the SurfaceSmallBndPatch category (type 168):
// knot-span patches with boundaries that have (nearly) shrunk to a point.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkSurfaceSmallBndPatch = 168;

/// Records nPatch patches: span indices as pairs (U, V), lengths as groups of four (U0, U1, V0, V1), side flags
/// as pairs (U, V). Status: 0; 1 "No crease parameter" (nPatch <= 0 or a null array; nothing made) or
/// "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 14 "ax_addatr". A failure leaves no
/// attribute.
int ck_SetErrorSurfaceSmallBndPatch(_AX_TSUR* pzTSur, int nPatch, const int* aiSpan, const double* adLength,
                                    const int* aiFlags, _AX_ATTRIBUTE** ppzAttr);
