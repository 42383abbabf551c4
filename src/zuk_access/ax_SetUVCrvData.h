// Setters of a UV curve: the boundary flag that the parameter-space passes
// settle, the direction flag against its edge that loop reversal and the
// loop-direction repair turn, its geometry status, and the link to the trimmed surface whose
// parameter space it lives in.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// A null record or a handle of another kind fails with 99 (reported).

/// Boundary flag := iFlag (notified; -1 is "not determined"). Status: 0; 99.
int ax_SetUvcBndFlag(_AX_UVCRV* pzUvc, int32_t iFlag);
/// Direction flag := iFlag (notified; 1 along the edge, -1 against it, 0 not
/// determined). Status: 0; 99.
int ax_SetUvcDirectionFlag(_AX_UVCRV* pzUvc, int32_t iFlag);
/// Geometry status := iStatus (notified; 0 no UV geometry, 1 has one).
/// Status: 0; 99.
int ax_SetUvcGeomStatus(_AX_UVCRV* pzUvc, int32_t iStatus);
/// Links the UV curve to pzTSur, replacing an earlier link; null unlinks it.
/// Linking to the trimmed surface it already has, or unlinking an unlinked
/// curve, changes nothing. Status: 0; 99.
int ax_SetUvcTSur(_AX_UVCRV* pzUvc, _AX_TSUR* pzTSur);
