// The check-log lines of the SurfacePatchSmallArea category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the head 6701, mode 1 a detail line of surface id, identification text and count; both then per patch
/// its knots (6702 for the first, 6703 after) and area (6704). Mode 2 one line at the middle of the first patch
/// with the count and its area. Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13
/// "ax_GetTSurGeometryPtr"; 20 "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 23..26 (mode 2) and 32..35 (modes 0, 1)
/// "ac_GetNbfKnot", also for a stored index outside the knot vector; 28 "nfGtPtVc"; 29 "invalid flag".
int ck_WriteLogSurfacePatchSmallArea(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
