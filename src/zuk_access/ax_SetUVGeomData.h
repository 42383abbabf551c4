// Setters of a UV geometry element, the curves of a UV curve: the 3D curve
// with its length bookkeeping, and its dummy slots.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// 3D length := dLength, unchecked, without notice. Status: 0; 99 "NULL pointer".
int ax_SetUvg3DLength(_AX_UVGEOM* pzUvg, double dLength);
/// 3D length type := eLenType (0 none, 2 computed); 1 (through pass points) is
/// refused with "eLenType != AX_LEN_PASS_PT" and nothing stored.
/// Status: 0; 99 "NULL pointer" or the refusal.
int ax_SetUvg3DLengthType(_AX_UVGEOM* pzUvg, int32_t eLenType);
/// Dummy slot 0 or 1. Status: 0; 99 "NULL pointer", "Index is out of range".
int ax_SetUvgDummy(_AX_UVGEOM* pzUvg, int32_t iIndex, int32_t iValue);
/// Drops the 3D curve and, with pzCurve, holds a copy of it (the caller keeps
/// pzCurve); then length type 0 and length -1 until a length is computed.
/// Status: 0; 1 "NULL pointer"; 99 the store failed (logged); a failing
/// length setter's code, pushed with its name (the new curve stays).
int ax_UpdateUvg3DGeometry(_AX_UVGEOM* pzUvg, const NW_CURVE* pzCurve);
