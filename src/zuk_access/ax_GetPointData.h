// Getters of a point element, the coordinate of a vertex: its position, its
// vertex, its counters and reserve slots and its display properties.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// A handle of another kind fails with 99. Silent getters return
// without a report: 1 null point, 2 null output (3 where noted).

/// Copies x, y, z into adCoord. Status: 0; 1; 2; 99.
int ax_GetPointGeometry(const _AX_POINT* pzPoint, double adCoord[3]);
/// The owning vertex's handle, null when the point has none. Status: 0; 1; 2; 99.
int ax_GetPointVertex(const _AX_POINT* pzPoint, _AX_VERTEX** ppzVertex);
/// The counters. Status: 0; 1; 2; 99.
int ax_GetPointModifyNum(const _AX_POINT* pzPoint, int32_t* piValue);
int ax_GetPointAllModifyNum(const _AX_POINT* pzPoint, int32_t* piValue);
/// Reserve slot 0 or 1. Status: 0; 1 null point or output; 2 index; 99.
int ax_GetPointDummy(const _AX_POINT* pzPoint, int32_t iIndex, int32_t* piValue);
/// "$Layer", -1 when absent. Status: 0; 99 ("NULL pointer", a stored layer
/// below -1).
int ax_GetPointLayer(const _AX_POINT* pzPoint, int32_t* piValue);
/// A new copy of "$LayerText" (free with ax_free). Status: 0; -1 absent, the
/// output untouched; 99 "NULL pointer".
int ax_GetPointLayerText(const _AX_POINT* pzPoint, char** pacText);
/// The whole "$Color" record, *pbOk 1; *pbOk 0 and the colour untouched when
/// absent. Status: 0; 99 ("NULL pointer", "pzColor != 0", "pbOk != 0").
int ax_GetPointMaterialColor(const _AX_POINT* pzPoint, kfc::KxmMaterialColorDefinition* pzColor, int32_t* pbOk);
/// The RGB fractions of "$Color"; *pbOk 1 only when it holds an RGB part (any
/// kind but the default). Status: 0; 99 ("NULL pointer", "adValue != 0", "pbOk != 0").
int ax_GetPointMaterialColorRgb(const _AX_POINT* pzPoint, double adValue[3], int32_t* pbOk);
/// Display attribute 0-7: 0 layer (absent or 256 and above read 0), 1
/// "$Display" (1 absent), 2 "$Pick" (1 absent), 3 "$Symbol" (0 absent), 4 the
/// display colour id, 5-7 read 0. Status: 0; 1 "NULL pointer"; 2 "Invalid
/// index"; the layer getter's code; 99.
int ax_GetPointDispAttr(const _AX_POINT* pzPoint, int32_t iIndex, int32_t* piValue);
/// ax_GetVertexNameProperty on the owning vertex; its status.
int ax_GetPointName(const _AX_POINT* pzPoint, int32_t nBuffer, int32_t* pnLength, char* acBuffer, int32_t* pbOk);
