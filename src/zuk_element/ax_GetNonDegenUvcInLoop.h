// Walking a loop's UV curves while skipping degenerate ones (those whose edge
// curve collapses to a point, such as a pole side).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The next (previous) non-degenerate UV curve in the loop ring after pzUvc.
/// When the walk comes back, pzUvc itself if it is not degenerate, else null.
/// Status: 0; 1 "NULL pointer"; next 21 (prev 11) stepping; next 22 (prev 12)
/// degenerate test.
int ax_GetNonDegenUvcNextInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzNext);
int ax_GetNonDegenUvcPrevInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev);
/// Both of the above; either output may be null. Status: 0; 1; 11 either failed.
int ax_GetNonDegenNeighborInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev, _AX_UVCRV** ppzNext);
/// The loop's first UV curve if not degenerate, else the next non-degenerate
/// one; null for a loop without curves or with degenerate ones only. Status:
/// 0; 1 "NULL pointer"; 11 first curve; 12 degenerate test or stepping.
int ax_GetNonDegenUvcFirstInLoop(_AX_LOOP* pzLoop, _AX_UVCRV** ppzFirst);
