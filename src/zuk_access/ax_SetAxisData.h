// Setters of an axis attribute: its seven slots, name, origin and vectors in
// its data records, and its layer, layer text and colour as properties.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// Record layout and the two shapes as in ax_GetAxisData.h. The records must
// exist (an axis carries its six from its creation). "report": 1 "NULL
// pointer" (record or input), 2 "ax_GetAttrType", 3 "Not AXIS Type Attribute".

/// Slot 1 goes through ax_SetAxisLayer; any other slot is replaced in record 0.
/// Accepted values: slots 0, 2, 3 are 0 or 1, slot 4 0..5, slot 6 0..6, slots 1
/// and 5 any. report: 4 "Invalid Subscript"; 5 "Invalid Input Flag Value"; 6
/// "ax_SetAxisLayer"; 10 "ax_CopyAttrData"; 11 "sscanf" (record 0 holds fewer
/// than seven integers); 12 "ax_ReplaceAttrData".
int st_SetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t iValue);
/// Slot 5 first sets "$Color" from the colour id (-1 removes it). throw: "NULL
/// pointer", "ax_SetAttributeMaterialColorRgb", "st_SetAxisAttribute".
int ax_SetAxisAttribute(_AX_ATTRIBUTE* pzAxis, int32_t iSlot, int32_t iValue);
/// "$Color" := the record, slot 5 := its colour id. throw: "NULL pointer",
/// "ax_SetAttributeMaterialColor", "ax_ConvertMaterialColorToYrf2ColorId", "st_SetAxisAttribute".
int ax_SetAxisMaterialColor(_AX_ATTRIBUTE* pzAxis, const kfc::KxmMaterialColorDefinition* pzColor);
/// Removes "$Color"; slot 5 := -1. throw: "NULL pointer",
/// "ax_SetAttributeMaterialColorRgb", "st_SetAxisAttribute".
int ax_RemoveAxisMaterialColor(_AX_ATTRIBUTE* pzAxis);
/// "$Layer" (negative removes it) with bit 0 of "$ExtendDispAttr" set, then slot
/// 1 := the layer when it is 0 to 255, else 0. throw: "NULL pointer",
/// "ax_SetAttrYRF3Layer", "ax_CopyAttrData", "ax_sscanf", "ax_ReplaceAttrData".
int ax_SetAxisLayer(_AX_ATTRIBUTE* pzAxis, int32_t iLayer);
/// A null text removes "$LayerText". throw: "NULL pointer",
/// "ax_GetAttrYrf3Attribute", "!pzYrf3Attr.IsNull()".
int ax_SetAxisLayerText(_AX_ATTRIBUTE* pzAxis, const char* acText);
/// Record 1 := the name, cut to 88 bytes at a character boundary. report: 4
/// "ax_ReplaceAttrData".
int ax_SetAxisName(_AX_ATTRIBUTE* pzAxis, const char* acName);
/// report: 4 "ax_ReplaceAttrData".
int ax_SetAxisOrigin(_AX_ATTRIBUTE* pzAxis, const double adOrigin[3]);
/// Vector k (0 to 2). report: 4 "Invalid Subscription"; 5 "ax_ReplaceAttrData".
int ax_SetAxisVector(_AX_ATTRIBUTE* pzAxis, int32_t iVector, const double adVector[3]);
/// Writes all of the axis: record 0 (slot 1 as 0), the layer, the colour, then
/// the name and the geometry that are given (each may be null). report: 5
/// "Invalid Input Flag Value"; 10 "ax_ReplaceAttrData"; 11 "ax_SetAxisLayer" or
/// "ax_SetAttributeMaterialColorRgb"; 12 "ax_ReplaceAttrData" (name); 13
/// "ax_ReplaceAttrData" (the first failed point; the rest are not written).
/// What was written before a failure stays.
int ax_SetAxisData(_AX_ATTRIBUTE* pzAxis, int32_t iSlot0, int32_t iLayer, int32_t iSlot2, int32_t iSlot3,
                   int32_t iSlot4, int32_t iColorId, int32_t iSlot6, const char* acName, const double adOrigin[3],
                   const double adVector0[3], const double adVector1[3], const double adVector2[3]);
