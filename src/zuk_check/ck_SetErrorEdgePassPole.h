// The check-error attribute of the EdgePassPole category (type 117): a
// parameter curve that passes through poles of its surface.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of EdgePassPole.
constexpr int kCkEdgePassPole = 117;

/// Records the parameter curve with nPass passes: the curve parameter of each
/// and the id of its pole (1 U=0, 2 U=1, 3 V=0, 4 V=1), one item
/// "%25.16E%5ld" per pass. *ppzAttr (may be null) receives the attribute.
/// Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute"; 11 "NULL pointer" (arrays missing for nPass > 0); 13
/// "ax_addatr". Nothing is left in the body on failure.
int ck_SetErrorEdgePassPole(_AX_UVCRV* pzUvc, int nPass, const double* adParam, const int* aiPole,
                            _AX_ATTRIBUTE** ppzAttr);
