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
/// Seam flag := iFlag (1 on a seam of a closed surface), without notice.
/// Status: 0; 99.
int ax_SetUvcSeamFlag(_AX_UVCRV* pzUvc, int32_t iFlag);
/// Dummy slot 0 or 1, without notice. Status: 0; 99 (also "Index is out of range").
int ax_SetUvcDummy(_AX_UVCRV* pzUvc, int32_t iIndex, int32_t iValue);
/// Drops the 3D curve of the UV curve's UV geometry; a UV curve without UV
/// geometry (status 0, or none linked) is left alone. Status: 0; the failing
/// callee's code, reported with its name.
int ax_RemoveUvcUV3DGeometry(_AX_UVCRV* pzUvc);
/// Do-for-all steps over UV curves: the boundary flag := *(int32_t*) piFlag,
/// and the boundary flag := -1 (not determined). ax_SetUvcBndFlag's status.
int ax_SetUvcBndFlagCallBack(void* pzUvc, void* piFlag);
int ax_ResetUvcBndFlagCallBack(void* pzUvc, void* pUnused);
