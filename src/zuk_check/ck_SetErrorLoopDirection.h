// The check-error attribute of the LoopDirection category (type 156): a loop
// whose direction makes its face inconsistent in the shell.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopDirection.
constexpr int kCkLoopDirection = 156;

/// Records the loop as its face, then every distinct edge of the loop in loop
/// order (the loop is found again from them). *ppzAttr (may be null) receives
/// the attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_GetLoopFace" or
/// "ax_CreateAttribute"; 3 "ax_GetLoopAllEdge" or "ax_AttachAttribute"
/// (face); 4 "ax_AttachAttribute" (edge). Nothing is left in the body on failure.
int ck_SetErrorLoopDirection(_AX_LOOP* pzLoop, _AX_ATTRIBUTE** ppzAttr);
