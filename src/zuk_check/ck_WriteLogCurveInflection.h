// The check-log lines of the CurveInflection category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The edge and segment count (3601), per segment its knot values and count
/// (3602) and one line per inflection parameter (3603).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13
/// "ax_GetTol"; 14 "ax_GetEdgeGeometryPtr"; 15 "gm_GetNbcKnots"; 16 "Invalid
/// segment index" (a stored k_j outside the curve's distinct knots; the lines
/// before it stay written).
int ck_WriteLogCurveInflection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
