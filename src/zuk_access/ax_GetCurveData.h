// Getters of a curve element, the 3D geometry of an edge: its NURBS record
// (lent or copied), end points, type, open/closed, degenerate and length data.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

// Plain frame, "NULL pointer": 1 null curve, 2 null output; 99 exception (a
// handle of another kind included).

/// The record the curve holds (null when none). The curve keeps it: do not
/// free it, nor use it once the geometry is replaced. The access is announced
/// to the data model as a possible change.
int ax_GetCurveGeometryPtr(_AX_CURVE* pzCurve, NW_CURVE** ppzGeometry);
/// A new copy of the record (nwCpyNbs), the caller's to free with nwFreNbs; a
/// record *ppzGeometry held before is not freed. Status: 1, 2; the getter's
/// code; nwCpyNbs's code (also for a curve without record), output untouched.
int ax_CopyCurveGeometry(_AX_CURVE* pzCurve, NW_CURVE** ppzGeometry);
/// The point at the start (end) parameter, evaluated with the calculation
/// tolerances adTol. Status: 0; 1 "ax_GetCurveGeometryPtr Error" (no record
/// included); 2 "nwGtPtVc Error".
int ax_GetCurveStartPoint(const double adTol[2], _AX_CURVE* pzCurve, double adPoint[3]);
int ax_GetCurveEndPoint(const double adTol[2], _AX_CURVE* pzCurve, double adPoint[3]);
/// The record's open/closed flag. Status: 1, 2; the getter's code; 3 no record.
int ax_GetCurveOpnCls(_AX_CURVE* pzCurve, int32_t* piValue);
/// The record's type code. Status: 1, 2; the getter's code (pushed with
/// "ax_GetCurveGeometryPtr"); 3 no record (pushed "NULL pointer").
int ax_GetCurveType(_AX_CURVE* pzCurve, int32_t* piValue);
/// The record's type as the access API's curve type code: 1 general (core -1,
/// 0 and 2), 2 line (1), 3 to 6 as they are. Status: 1 "ax_GetCurveType
/// Error" (a null curve or output included); 2 "ac_CnvTypNHtoAX Error" for a
/// core code outside that table (the output untouched).
int ax_GetCurveTypeAx(_AX_CURVE* pzCurve, int32_t* piValue);
/// 1 degenerate, 0 not, -1 for any other stored value.
int ax_GetCurveDegenFlag(_AX_CURVE* pzCurve, int32_t* piValue);
/// The stored length, -1 when none.
int ax_GetCurveLength(_AX_CURVE* pzCurve, double* pdValue);
/// The stored length type: 0 none, 1 through pass points, 2 from the geometry.
int ax_GetCurveLengthType(_AX_CURVE* pzCurve, int32_t* piValue);
