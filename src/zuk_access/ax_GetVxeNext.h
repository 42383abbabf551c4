// The next vertex use around a vertex: the check module's step through the
// ring of uses that meet at one vertex.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The vertex use after pzVxe in its vertex's ring (list type 0); the ring
/// closes on the first use, so a vertex's only use is its own next. Null for a
/// use in no ring. Status: that of ax_GetNextElement (1 null argument, 99 list
/// failure); the output is null after a failure.
int ax_GetVxeNext(_AX_VTXEDG* pzVxe, _AX_VTXEDG** ppzNext);
