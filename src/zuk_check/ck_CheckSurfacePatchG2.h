// The patch G2 check of one trimmed surface: the knot lines across which its
// curvature jumps within a range, recorded as a SurfacePatchG2 error (type 138).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// adThreshold: fitting tolerance, angle limit (degrees), lower and upper
/// bound of the G2 measure. Every knot line (u lines first, then v, each in
/// knot order) whose largest measure is at most 3 and lies strictly between
/// the bounds is recorded with ck_SetErrorSurfacePatchG2; *pbFound := 1 when
/// one was, else 0. A surface that ck_ElementMustBeChecked2 (category 138)
/// leaves out is not measured. Status: 0; 1 null output; 11 "ax_GetTol"; 12
/// "ck_ElementMustBeChecked2"; 13
/// "ax_GetTSurGeometryPtr"; 21, 22 "gm_CheckSurfaceG2" (u, v); 31, 32, 33
/// the kept entries cannot be allocated; 41 "ck_SetErrorSurfacePatchG2".
int st_CheckSurfacePatchG2Range(_AX_TSUR* pzTSur, const double adThreshold[4], int* pbFound);

/// st_CheckSurfacePatchG2Range, for the clean-up passes; its status.
int ck_CheckSurfacePatchG2(_AX_TSUR* pzTSur, const double adThreshold[4], int* pbFound);
