// Material colour properties of kernel attributes: read, set from a material
// colour record, and set from a kernel colour id.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// Keys and records are given by callers (for an axis the key is "$Color").
// Status: 0, or 99 after the report of the failure's text.

/// *pbFound := 1 and the record copied out when the attribute has a colour
/// under the key; else *pbFound := 0 and the record untouched. 99 "NULL pointer".
int ax_GetAttributeMaterialColor(_AX_ATTRIBUTE* pzAttr, const char* acKey, kfc::KxmMaterialColorDefinition* pzColor,
                                 int* pbFound);
/// Stores the record under the key; a record of kind 0 (no colour) removes the
/// property instead. 99 "NULL pointer", "ax_SetElementMaterialColorPropertyByKey".
int ax_SetAttributeMaterialColor(_AX_ATTRIBUTE* pzAttr, const char* acKey,
                                 const kfc::KxmMaterialColorDefinition& zColor);
/// The colour of a kernel colour id (kind 1, RGB from its percentages) under the
/// key; id -1 removes the property. 99 "NULL pointer",
/// "ax_ConvertYrf2ColorIdToMaterialColorRgb" (another negative id, or one that
/// does not decode), "ax_SetAttributeMaterialColor".
int ax_SetAttributeMaterialColorRgb(_AX_ATTRIBUTE* pzAttr, const char* acKey, int32_t iColorId);
