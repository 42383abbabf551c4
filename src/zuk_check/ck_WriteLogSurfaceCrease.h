// The check-log lines of the SurfaceCrease category (the control table also
// names this writer for category 142, whose records its getter refuses).
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: the head 1601 (surface id, u count, v count),
/// then the creases (1602 the first u crease, 1604 the others; 1603 the first
/// v crease when there is no u crease, else 1605, and 1605 the others); 1: the
/// head with the surface's identification text as a line of its own, then the
/// same crease pieces; 2: the first face's text, the surface point at the
/// first creases (or the range starts) and the counts with the first angles.
/// Only the formats end lines in modes 0 and 1.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 20
/// "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 22 "ax_GetTSurGeometryPtr"; 23
/// "gm_GetSurfParamRange"; 24 "nfGtPtVc"; 29 "invalid flag".
int ck_WriteLogSurfaceCrease(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
