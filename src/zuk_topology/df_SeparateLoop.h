// Cutting one loop of a face being divided into the two chains of uvcs that
// go to the two new faces, at the two points where the dividing line meets it.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"
#include "zuk_topology/df_CreateLoopDataTable.h"

/// Splits pLoopData (read after the loop's edges were broken at the division
/// points, so each point starts one uvc) at the uvc starting at division point
/// 1 (adPnt1 / adUv1) and the one starting at point 2. iSide 0 outer loop, 1
/// inner loop; iDirection 1 or 2 as the iso-line. *ppFirst gets the left (or
/// under) chain, *ppSecond the right (or upper) one; each is created with the
/// input's capacity when null, else appended to; chains stay with the caller
/// on failure too. apzVertex[0], [1] receive the vertices at the two points.
/// With bStrict a second uvc starting at a point fails (16, 18).
/// Status: 0; 1 null uv point ("null pointer") or uv start of a uvc along its
/// edge; 2 the same against its edge; 3, 4 no uvc for point 1, 2; 5, 6 start
/// tangent; 8, 9 creating a chain; 10 to 13 appending; 14 "ax_calloc"; 16, 18;
/// otherwise a failed query's code, reported with its name.
int df_SeparateLoop(int32_t iSide, int32_t iDirection, int32_t bStrict, const double adPnt1[3], const double adUv1[2],
                    const double adPnt2[3], const double adUv2[2], const DF_LOOP_DATA* pLoopData,
                    DF_LOOP_DATA** ppFirst, DF_LOOP_DATA** ppSecond, _AX_VERTEX* apzVertex[2]);
