// The check-log lines of the SurfaceRelativelyNarrowPatch category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The head 6101 (surface id, nu, nv), then per narrow u span a line with its
/// first and last knot (6102 first, 6103 after), then per v span the same (6104
/// for the first when no u line was written, else 6105).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 21
/// "ax_GetTSurGeometryPtr"; 22, 23 a u span's first, last knot; 24, 25 a v
/// span's. Lines written before a failure stay.
int ck_WriteLogSurfaceRelativelyNarrowPatch(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
