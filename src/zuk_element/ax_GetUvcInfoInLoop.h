// The two ends of a parameter curve as its loop runs through it: the vertices,
// the 3D points and the tangents, whichever way the curve uses its edge.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Every output may be null; only what is asked for is read. Start and end are
/// the loop's: with direction flag 1 the edge's own start and end, otherwise
/// its end and start. Tangents point along the loop (negated against the edge).
/// Status: 0; 11 direction ("ax_getdir"); 12 edge ("ax_GetUvcEdge"); 13 edge
/// curve or tolerances; 14 start, 15 end evaluation; 16 edge vertices. On a
/// failure nothing after the failed step is written.
int ax_GetUvcInfoInLoop2(_AX_UVCRV* pzUvc, int32_t* piDir, _AX_EDGE** ppzEdge, _AX_VERTEX** ppzStart,
                         _AX_VERTEX** ppzEnd, double adStart[3], double adEnd[3], double adStartTan[3],
                         double adEndTan[3]);
/// ax_GetUvcInfoInLoop2 without the tangents; its result.
int ax_GetUvcInfoInLoop(_AX_UVCRV* pzUvc, int32_t* piDir, _AX_EDGE** ppzEdge, _AX_VERTEX** ppzStart,
                        _AX_VERTEX** ppzEnd, double adStart[3], double adEnd[3]);
