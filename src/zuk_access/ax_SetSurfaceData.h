// Setters of a surface element, the untrimmed geometry under a TSur: its
// modification numbers, dummy slots and display properties.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// Every function catches at its boundary: a failed check, a handle of another
// kind or a failed callee gives 99 with the reason logged.

/// Both counters + 1 (notified), then the element-modify callbacks of kind 5,
/// whose result is not used. Status: 0; 99 "NULL pointer".
int ax_IncrementSurfModification(_AX_SURFACE* pzSurface);
/// Modification number := 0 (notified). Status: 0; 99 "NULL pointer".
int ax_ResetSurfModification(_AX_SURFACE* pzSurface);
/// Both counters := 0 (notified). Status: 0; 99 "NULL pointer".
int ax_ResetSurfAllModification(_AX_SURFACE* pzSurface);
/// Dummy slot 0 or 1, without notice. Status: 0; 99 "NULL pointer", "Index is
/// out of range".
int ax_SetSurfDummy(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t iValue);
/// A negative layer removes "$Layer". Status: 0; 99 "NULL pointer".
int ax_SetSurfLayer(_AX_SURFACE* pzSurface, int32_t iLayer);
/// A null text removes "$LayerText". Status: 0; 99 "NULL pointer".
int ax_SetSurfLayerText(_AX_SURFACE* pzSurface, const char* acText);
/// "$Color" := the whole record. Status: 0; 99 "NULL pointer" (surface or
/// colour), "ax_SetElementMaterialColorProperty".
int ax_SetSurfMaterialColor(_AX_SURFACE* pzSurface, const kfc::KxmMaterialColorDefinition* pzColor);
/// Removes "$Color". Status: 0; 99 "NULL pointer".
int ax_RemoveSurfMaterialColor(_AX_SURFACE* pzSurface);
/// Display attribute as ax_GetSurfDispAttr numbers them: 0 layer, 1 display, 2
/// pick, 3 line type (negative values refused: "Invalid display value",
/// "Invalid pick value", "Invalid linetype value"), 4 transparency and 5 colour
/// id (the other of the pair is kept), 6 and 7 accepted without effect.
/// Status: 0; 99 (also "Invalid index" above 7). A refusal changes nothing.
int ax_SetSurfDispAttr(_AX_SURFACE* pzSurface, int32_t iIndex, int32_t iValue);
