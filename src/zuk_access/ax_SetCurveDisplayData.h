// Setters of a curve's display data: the display attributes by index and the
// material colour, which the curve keeps for its edge.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

/// Index 0 the layer (ax_SetCurveLayer; a negative one removes it), 1 display,
/// 2 pick, 3 line type, 4 line width (a negative value is refused with "Invalid
/// display value" and the like, 99), 5 colour id with transparency 0; 6 and 7
/// change nothing. Status: 0; 1 "NULL pointer"; 2 "Invalid index"; the layer
/// setter's code; 99. A refused value leaves the curve unchanged.
int ax_SetCurveDispAttr(_AX_CURVE* pzCurve, int32_t iIndex, int32_t iValue);
/// The whole record into "$Color". Status: 0; 99 "NULL pointer" (curve or
/// colour), "ax_SetElementMaterialColorProperty".
int ax_SetCurveMaterialColor(_AX_CURVE* pzCurve, const kfc::KxmMaterialColorDefinition* pzColor);
/// Removes "$Color". Status: 0; 99 "NULL pointer".
int ax_RemoveCurveMaterialColor(_AX_CURVE* pzCurve);
