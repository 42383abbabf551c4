// Pole and seam flags of passing points: every point's flags, one seam side for
// the table, points inserted where the curve enters or leaves a pole area, and
// the pole parts that the UV fitting treats as one piece each.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/uv_PassPoint.h"

/// *out := a new table (the caller frees it) with pole and seam flags, an
/// entry inserted on the boundary of every pole area the curve enters or
/// leaves, pole parts marked and every point S(u, v). The input table's flags
/// and seam-moved (u, v) are updated in place. *poleSummary: 0; 11, 12, 13
/// points at the u start, end, both; 21 to 23 for v. *seamSummary: the result
/// of uvAdjSem. Status: 0; -1 a pole point at an end of the curve cannot be
/// placed (nothing pushed; sample more densely); 1 no table (or outputs);
/// 2 no surface; 3, 4 a pole condition outside 0..3; 5, 6 a seam flag outside
/// 0..1; 7 ap_SetPoleFlags; 8 ap_SetAndAdjustSeamFlags; 9 ap_AdjustPoleFlags;
/// 10 nfSfVect.
int uvPtDetm(UvPassPointTable* table, UvPassPointTable** out, int32_t* poleSummary, int32_t* seamSummary);

/// *poleFlag := 0 when S(uv) lies farther than the pole tolerance from the
/// pole (S at the range start for flags 1 and 3, at the range end for 2 and
/// 4). Status: 0; 3 a flag outside 1..4 or the pole point; 11 the point.
int uvUpdatePoleFlagWithLargePoleArea(const NF_SURFACE* surface, const double uv[2], int32_t* poleFlag);

/// *large := 1 when the pole area of kind 1..4 reaches beyond the middle of its
/// direction's range, else 0. Always 0.
int ap_IsLargePoleArea(const NF_SURFACE* surface, int32_t kind, const double uRange[2], const double vRange[2],
                       int32_t* large);
