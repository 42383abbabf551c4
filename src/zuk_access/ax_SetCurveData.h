// Setters of a curve element, the 3D geometry of an edge: the resets of its
// counters and the layer and layer text it keeps for its edge.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// A handle of another kind fails with 99.

/// Modification number := 0. Status: 0; 1 "NULL pointer"; 99.
int ax_ResetCurveModification(_AX_CURVE* pzCurve);
/// Both counters := 0. Status: 0; 1 "NULL pointer"; 99.
int ax_ResetCurveAllModification(_AX_CURVE* pzCurve);
/// A negative layer removes "$Layer" (nothing to do for a handle without
/// element). Status: 0; 99 ("NULL pointer", "pzKfcCurve" storing without element).
int ax_SetCurveLayer(_AX_CURVE* pzCurve, int32_t iLayer);
/// A null text removes "$LayerText". Status: 0; 99 as ax_SetCurveLayer.
int ax_SetCurveLayerText(_AX_CURVE* pzCurve, const char* acText);
