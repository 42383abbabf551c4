// Getters of a UV geometry element, the curves of a UV curve: its
// parameter-space curve (lent or copied) and its optional 3D curve.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

// Pushed (erPush) "NULL pointer": 1 null UV geometry, 2 null output; 99
// exception (a handle of another kind included).

/// The parameter-space curve the element holds, lent; its dimension and
/// rational flag are read to validate it first (a failure, a missing curve
/// included, returns that call's code, pushed with its name; output untouched).
int ax_GetUvgGeometryPtr(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry);
/// A new copy of it (nwCpyNbs), validated as above, the caller's to free with
/// nwFreNbs. A failure leaves the output untouched and nothing allocated.
int ax_CopyUvgGeometry(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry);
/// The 3D curve the element holds, lent; null when it has none.
int ax_GetUvg3DGeometryPtr(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry);
/// A new copy of the 3D curve (the caller frees it with nwFreNbs), null when
/// there is none. Status: 0; 99 "NULL pointer" (UV geometry or output).
int ax_CopyUvg3DGeometry(_AX_UVGEOM* pzUvg, NW_CURVE** ppzGeometry);
/// The 3D length (-1 none) and its type (0 none, 2 computed). Reported
/// "NULL pointer": 1 null UV geometry, 2 null output; 99.
int ax_GetUvg3DLength(_AX_UVGEOM* pzUvg, double* pdLength);
int ax_GetUvg3DLengthType(_AX_UVGEOM* pzUvg, int32_t* peLenType);
/// The UV curve that owns the UV geometry, null when none.
/// Status: 0; 99 "NULL pointer" (UV geometry or output).
int ax_GetUvgUVCrv(_AX_UVGEOM* pzUvg, _AX_UVCRV** ppzUvc);
