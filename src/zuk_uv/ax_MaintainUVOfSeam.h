// Placing the UV curves that run along the seam of a closed surface on the
// side of the parameter rectangle that their loop reaches them from.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Every UV curve of pzLoop with an undecided seam flag (5 v seam, 6 u seam)
/// gets its side (11 to 14, or 1 to 4 where the edge's other use covers the
/// whole side), its 2D curve moved exactly onto that side and, when rebuilt,
/// geometry status iGeomStatus. Status: 0 (an empty loop too); the first
/// failure's code.
int ax_MaintainUVOfSeam(_AX_LOOP* pzLoop, int32_t iGeomStatus);

/// One UV curve of ax_MaintainUVOfSeam (iSeamFlag 5 or 6).
int st_MaintainSeamUv(_AX_UVCRV* pzUvc, int32_t iSeamFlag, int32_t iGeomStatus);
