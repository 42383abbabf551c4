// The check-error attribute of the ShellSelfIntersect category (type 174): two faces
// of one shell that intersect.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkShellSelfIntersect = 174;

/// Records the shell and the two faces (one when they are the same) with the distance found and the (u, v) on
/// each face. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3, 4, 5 "ax_AttachAttribute" (shell, face
/// 1, face 2); 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorShellSelfIntersect(_AX_SHELL* pzShell, _AX_FACE* pzFace1, _AX_FACE* pzFace2, double dDistance,
                                  double dU1, double dV1, double dU2, double dV2, _AX_ATTRIBUTE** ppzAttr);
