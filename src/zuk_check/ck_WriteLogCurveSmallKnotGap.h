// The check-log lines of the CurveSmallKnotGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The edge and count (6501), then per gap the two knot values and their difference (6502 for the first, 6503 for
/// the others). Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13 "ax_GetEdgeGeometryPtr"; 14
/// "nwGetInt"; 16 "nwGetDbl" or "Invalid knot index" (a stored index the curve no longer has; the
/// lines before it stay written).
int ck_WriteLogCurveSmallKnotGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
