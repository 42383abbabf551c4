// Straight UV lines for the UV curves of degenerate edges: an edge collapsed
// into a pole runs along the collapsed side of the parameter rectangle.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Every UV curve of pzLoop whose edge curve is flagged degenerate and that has
/// no 2D geometry yet gets the straight line from its predecessor's UV end to
/// its successor's UV start, put on its side. bNeighboursNeedGeometry: skip it
/// when a neighbour has no 2D curve. *pbCreated (optional) := 1 when a line was
/// made. Status: 0; the first failure's code.
int ax_CalculateUVOfDegEdge2(_AX_LOOP* pzLoop, int32_t bNeighboursNeedGeometry, int* pbCreated);

/// The line of one such UV curve. Status: 0 (also when nothing is done); the
/// failing step's code.
int st_CreateUvcOfDegCrv(_AX_UVCRV* pzUvc, int32_t bNeighboursNeedGeometry, int* pbCreated);
