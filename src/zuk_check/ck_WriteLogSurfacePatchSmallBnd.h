// The check-log lines of the SurfaceSmallBndPatch category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the head 6901, mode 1 a detail line of id, identification text and count; both then one line per patch
/// (6902 for the first, 6903 after) with its span indices and side text. Mode 2 one line at the middle of the
/// first patch with the count. Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13
/// "ax_GetTSurGeometryPtr"; 20 "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 23..26 "ac_GetNbfKnot" (also for a stored
/// index outside the knot vector); 28 "nfGtPtVc"; 29 "invalid flag".
int ck_WriteLogSurfacePatchSmallBnd(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
