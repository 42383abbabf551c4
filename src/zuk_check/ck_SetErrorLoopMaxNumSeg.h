// The check-error attribute of the LoopMaxNumSeg category (type 148): a loop with
// more segments than the threshold.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkLoopMaxNumSeg = 148;

/// Records the number of segments (an item ten characters wide). Status: 0; 1 "ax_GetElementBody"; 2
/// "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 4 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorLoopMaxNumSeg(_AX_LOOP* pzLoop, int nSegment, _AX_ATTRIBUTE** ppzAttr);
