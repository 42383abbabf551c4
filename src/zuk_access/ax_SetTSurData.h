// Setters of a trimmed surface (TSur): counters, approximation flag, dummy
// slots, the layer it keeps on its surface, and its tessellation mesh, which
// the TSur points to without owning it until the remove function frees it.
#pragma once

#include <cstdint>

#include "zuk_access/ax_MeshRecord.h"
#include "zuk_list/ax_ElementHandle.h"

/// Mesh := pzMesh, without freeing the mesh held before.
/// Status: 0; 1 "NULL pointer"; 99.
int ax_SetTSurMesh(_AX_TSUR* pzTSur, _AX_MESH* pzMesh);
/// Frees the TSur's mesh and leaves it without one. Status: 0; 1
/// "ax_GetTSurMesh"; 2 "ax_FreeMeshData"; 3 "ax_SetTSurMesh". A failing step
/// leaves what the steps before it did.
int ax_RemoveTSurMesh(_AX_TSUR* pzTSur);

// The functions below catch at their boundary: a failed check or callee gives
// 99 with the reason logged.

/// Both counters + 1 (notified), then the element-modify callbacks of kind 4,
/// whose result is not used. Status: 0; 99 "NULL pointer".
int ax_IncrementTSurModification(_AX_TSUR* pzTSur);
/// Modification number := 0 (notified), then the surface's reset (its result
/// unused). Status: 0; 99 "NULL pointer", "ax_GetTSurSurface".
int ax_ResetTSurModification(_AX_TSUR* pzTSur);
/// Both counters := 0, then the surface's reset-all. Status: as above.
int ax_ResetTSurAllModification(_AX_TSUR* pzTSur);
/// Approximation flag := iFlag, unchecked, without notice. Status: 0; 99.
int ax_SetTSurApxFlag(_AX_TSUR* pzTSur, int32_t iFlag);
/// Dummy slot 0 or 1. Status: 0; 99 "NULL pointer", "Index is out of range".
int ax_SetTSurDummy(_AX_TSUR* pzTSur, int32_t iIndex, int32_t iValue);
/// The layer and layer text of the TSur's surface. Status: 0; 99
/// "ax_GetTSurSurface" (a null TSur too), "ax_SetSurfLayer", "ax_SetSurfLayerText".
int ax_SetTSurLayer(_AX_TSUR* pzTSur, int32_t iLayer);
int ax_SetTSurLayerText(_AX_TSUR* pzTSur, const char* acText);
/// Removes the mesh held (ax_RemoveTSurMesh), then stores pzMesh, which then
/// belongs to the TSur. Status: 0; 1 "ax_RemoveTSurMesh"; 2 "ax_SetTSurMesh".
int ax_UpdateTSurMesh(_AX_TSUR* pzTSur, _AX_MESH* pzMesh);
