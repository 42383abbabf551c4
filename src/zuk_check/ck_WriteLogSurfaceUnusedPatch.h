// The check-log lines of the SurfaceUnusedPatch category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The head 6201 (surface id), then one line per run of consecutive unused u
/// spans with the run's first and last knot (6202 first, 6203 after), then the
/// v runs (6204 for the first when no u line was written, else 6205).
/// Status: 0; 1 "NULL file pointer"; 21 the getter; 22 "ax_getidx" (the lines
/// are written with id 0); 23 "ax_GetTSurGeometryPtr" or a run's knots
/// (nothing written).
int ck_WriteLogSurfaceUnusedPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
