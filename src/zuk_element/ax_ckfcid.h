// Face lookup by id for the passes that keep ids across edits that may delete
// faces.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// ax_SearchElementById for faces (kind 6), over all bodies when the switch
/// CHECK_ALL_INDEX is on, else in the current body; its result (0 found).
int ax_ckfcid(int32_t iId, _AX_FACE** ppzFace);
