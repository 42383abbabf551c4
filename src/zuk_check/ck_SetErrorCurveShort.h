// The check-error attribute of the CurveShort category (type 100): a short edge curve, with its length.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of CurveShort.
constexpr int kCkCurveShort = 100;

/// Records the edge with its length ("%25.16E"); *ppzAttr (may be null)
/// receives the attribute. Status: 0; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 5 "ax_addatr" (nothing left
/// in the body on failure).
int ck_SetErrorCurveShort(_AX_EDGE* pzEdge, double dLength, _AX_ATTRIBUTE** ppzAttr);
