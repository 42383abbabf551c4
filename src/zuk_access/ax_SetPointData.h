// Setters of a point element: its position (seen through its vertex), its
// counters and reserve slots and its display properties.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// A handle of another kind fails with 99.

/// Stores x, y, z (announced to the data model), then raises the point's
/// counters in every case; above debug level 5 lists the vertex id and the new
/// coordinate. Status: 0; 1 null point (reported by the increment); 2 null
/// coordinate (nothing done); 99.
int ax_SetPointGeometry(_AX_POINT* pzPoint, const double adCoord[3]);
/// Both counters + 1, then the element-modify callbacks of kind 0 (their
/// result unused). Status: 0; 1 "NULL pointer"; 99.
int ax_IncrementPointModification(_AX_POINT* pzPoint);
/// Modification number := 0. Status: 0; 1 "NULL pointer"; 99.
int ax_ResetPointModification(_AX_POINT* pzPoint);
/// Both counters := 0. Status: 0; 1 "NULL pointer"; 99.
int ax_ResetPointAllModification(_AX_POINT* pzPoint);
/// Reserve slot 0 or 1, without notice. Status: 0; 1 null point; 2 index; 99.
int ax_SetPointDummy(_AX_POINT* pzPoint, int32_t iIndex, int32_t iValue);
/// A negative layer removes "$Layer". Status: 0; 99 "NULL pointer".
int ax_SetPointLayer(_AX_POINT* pzPoint, int32_t iLayer);
/// A null text removes "$LayerText". Status: 0; 99 "NULL pointer".
int ax_SetPointLayerText(_AX_POINT* pzPoint, const char* acText);
/// "$Color" := the session's shared instance of *pzColor. Status: 0; 99 ("NULL
/// pointer" for a null point or colour, "ax_SetElementMaterialColorProperty"
/// for a point outside a session).
int ax_SetPointMaterialColor(_AX_POINT* pzPoint, const kfc::KxmMaterialColorDefinition* pzColor);
/// Removes "$Color". Status: 0; 99 "NULL pointer".
int ax_RemovePointMaterialColor(_AX_POINT* pzPoint);
/// Display attribute 0-7 (see ax_GetPointDispAttr); negative display, pick and
/// symbol values are refused, 5-7 change nothing. Status: 0; 1 "NULL
/// pointer"; 2 "Invalid index"; the layer setter's code; 99 (refusals).
int ax_SetPointDispAttr(_AX_POINT* pzPoint, int32_t iIndex, int32_t iValue);
/// ax_SetVertexNameProperty on the owning vertex; its status.
int ax_SetPointName(_AX_POINT* pzPoint, const char* acName);
