// Finding a loop again by its id, the way the repair passes ask whether a loop
// survived an edit.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// ax_SearchElementById for a loop (kind 5), over all bodies when the switch
/// CHECK_ALL_INDEX is on, else in the current body, as ax_ckvxid does for
/// vertices. *ppzLoop is null unless found. Result: that of ax_SearchElementById
/// (0 found; 1 null output; 13, 14 not found).
int ax_cklpid(int32_t iId, _AX_LOOP** ppzLoop);
