// The check-log lines of the SurfaceNarrowPatch category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: one line, the head 2001 (surface id, u count,
/// v count) and a piece 2002 per row with its start and end parameter and its
/// width, u rows first; 1: the head with the surface's identification text,
/// then the same pieces; 2: the first face's text, the surface point at the
/// middle of the first u row (or, without u rows, of the first v row) and the
/// counts with the first widths.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12
/// "ax_GetTSurGeometryPtr"; 13 "ax_getidx"; 20 "ax_GetTol"; 21
/// "ax_GetTSurFirstFace"; 22 "gm_GetSurfParamRange"; 23 to 26 a row's knots in
/// mode 2; 28 "nfGtPtVc"; 29 "invalid flag"; 31 to 34 a u, v row's knots in
/// modes 0 and 1 (the pieces before stay, without line end).
int ck_WriteLogSurfaceNarrowPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
