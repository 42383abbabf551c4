// Setters of a curve element, the 3D geometry of an edge: its counters, dummy
// slots, length data, open/closed flag, and the layer, layer text and name it
// keeps for its edge.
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
/// Both counters + 1 (notified), then the element-modify callbacks of kind 2
/// (their result unused). Status: 0; 1 "NULL pointer"; 99.
int ax_IncrementCurveModification(_AX_CURVE* pzCurve);
/// Dummy slot 0 or 1, without notice. Status: 0; 1 "NULL pointer", 2 "Index
/// is out of range" (pushed); 99.
int ax_SetCurveDummy(_AX_CURVE* pzCurve, int32_t iIndex, int32_t iValue);
/// Any length, unchecked. Status: 0; 1 "NULL pointer" (pushed); 99.
int ax_SetCurveLength(_AX_CURVE* pzCurve, double dLength);
/// 0 no length, 2 computed; 1 (through pass points) is refused with 99
/// "eLenType != AX_LEN_PASS_PT" and nothing stored. Status: 0; 1 (pushed); 99.
int ax_SetCurveLengthType(_AX_CURVE* pzCurve, int32_t eLenType);
/// The name of the curve's edge (ax_SetEdgeNameProperty, whose status is
/// returned). Status: 99 "ax_GetCurveEdge" when the edge cannot be had.
int ax_SetCurveName(_AX_CURVE* pzCurve, const char* acName);
/// The record's open/closed flag, stored under its change notice: the owner is
/// told of the first change only. Status: 0; 1 "NULL pointer"; the code of
/// ax_GetCurveGeometryPtr; 2 "NULL pointer" without record (all pushed); 99.
int ax_SetCurveOpnCls(_AX_CURVE* pzCurve, int32_t iFlag);
