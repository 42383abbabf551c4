// Whether a loop is degenerate: empty, one short edge, or two uses of one edge.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbDegenerated := 1 for a loop without UV curves, with one UV curve whose
/// edge is short (ax_CheckShortCurve on the curve ends), or with two UV curves
/// on the same edge. Status: 0; 1 "NULL pointer"; 11 the loop's UV curves;
/// 12, 14 the edge of a UV curve; 13 the short-curve test.
int ax_CheckDegeneratedLoop(_AX_LOOP* pzLoop, int32_t* pbDegenerated);
