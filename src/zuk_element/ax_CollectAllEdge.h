// The distinct edges of a loop, in loop order.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pnEdge := the number of distinct edges of the loop's parameter curves;
/// when papEdge is given and the count is above 0, an array of them in loop
/// order (ax_calloc; the caller frees it with ax_free), else *papEdge is left
/// as it was. Status: 0; 1 "NULL pointer" ("piNumEdge"); 99 a failed walk
/// ("st_CollectEdge").
int ax_CollectAllEdgeInLoop(_AX_LOOP* pzLoop, int* pnEdge, _AX_EDGE*** papEdge);
