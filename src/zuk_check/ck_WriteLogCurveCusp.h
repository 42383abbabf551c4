// The check-log lines of the CurveCusp category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Write-identification flag 0: one line, the head 1501 (edge id, count) and a
/// piece 1502 per cusp (parameter, angle); 1: the head with the edge's
/// identification text, then the same pieces; 2: the edge's text, the curve's
/// point at the first cusp, the count and the first angle ("x,x,x" and the
/// count for a record without cusp).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 20
/// "ax_GetTol"; 21 "ax_GetEdgeGeometryPtr"; 22 "ax_gtptvc"; 29 "invalid flag".
int ck_WriteLogCurveCusp(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
