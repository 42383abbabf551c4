// Setter of a UV curve's direction flag against its edge, which loop reversal
// and the loop-direction repair turn.
#pragma once

#include <cstdint>

#include "zuk_env/ax_ElementHandle.h"

/// Direction flag := iFlag (notified; 1 along the edge, -1 against it, 0 not
/// determined). A null record or a handle of another kind fails with 99
/// (reported). Status: 0; 99.
int ax_SetUvcDirectionFlag(_AX_UVCRV* pzUvc, int32_t iFlag);
