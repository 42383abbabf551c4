// Reading back the LoopMaxNumSeg check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The loop and, when pnSegment is given, its number of segments. Status: 0; 1 "NULL pointer"; 11, 12, 21, 22,
/// 23, 24 (one related loop); 31 "ax_GetAttrDataLen"; 32 "Illegal data" (not one item); 33 the item unreadable.
int ck_GetErrorInfoLoopMaxNumSeg(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, int* pnSegment);
