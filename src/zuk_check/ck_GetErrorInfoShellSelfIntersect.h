// Reading back the ShellSelfIntersect check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The shell, and into the outputs given the two faces (face 1 twice for a record of two elements), the distance
/// and the (u, v) pairs on face 1 and face 2. Status: 0; 1 "NULL pointer"; 11 "ax_GetAttrType"; 12 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements"; 22, 24 "Illegal related element!"; 23 "ax_GetElementType"; 33
/// one of the five items unreadable.
int ck_GetErrorInfoShellSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell, _AX_FACE** ppzFace1,
                                      _AX_FACE** ppzFace2, double* pdDistance, double* adUv1, double* adUv2);
