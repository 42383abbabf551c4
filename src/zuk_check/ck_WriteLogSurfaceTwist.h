// The check-log lines of the SurfaceTwist category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The surface and patch count (4401), then per patch its knot values and
/// angle (4402 for the first, 4403 for the others).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 21
/// "ax_GetTSurGeometryPtr"; 22, 23, 24, 25 "ac_GetNbfKnot" (U at k, k + 1, V at
/// l, l + 1; a stored index outside the knot vector fails here, the lines
/// before it stay written).
int ck_WriteLogSurfaceTwist(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
