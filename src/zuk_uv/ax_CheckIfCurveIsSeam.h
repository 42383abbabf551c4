// Seam uses in a loop: whether a UV curve's edge is used again by the same
// loop, and whether two seam uses may follow each other there.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbIsSeam := 1 when another UV curve of the loop uses the same edge (with
/// bCompareGeometry: or an edge with a duplicate curve) and is not a direct
/// neighbour of pzUvc, or is any UV curve when bAllowNeighbours is set. A
/// degenerate edge curve is no seam. Status: 0; 1 "Invalid arguments."; 3, 11
/// edge, curve; 21, 22, 31, 32, 50 to 53 a failed walk step; with
/// bCompareGeometry 41 another edge's curve, 42 a curve without record, 43
/// the duplicate test (ax_CheckDuplicateNbs).
int ax_CheckIfCurveIsSeam(_AX_UVCRV* pzUvc, int32_t bAllowNeighbours, int32_t bCompareGeometry, int32_t* pbIsSeam);

/// *pbAllowed := 1 when the surface of the loop's face has a pole in either
/// direction (0 for a loop without face). Status: 0; 1 tolerances; 2 "Invalid
/// arguments."; 11 face; 12 surface; 21 pole test.
int ax_CheckIfConsecutiveSeamIsAllowed2(_AX_LOOP* pzLoop, int32_t iKeepOption, int32_t* pbAllowed);
/// With option 1 while the model's calling-process flag or its flag to keep
/// the current UV curves is set, else 0.
int ax_CheckIfConsecutiveSeamIsAllowed(_AX_LOOP* pzLoop, int32_t* pbAllowed);
