// Division of one face into two along an iso-parameter line of its surface:
// the primitive cut that the breaking and clean-up passes drive.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Divides pzFace along u = dParameter (iDirection 1) or v = dParameter
/// (iDirection 2) into *ppzFace1 and *ppzFace2: the first stretch of the line
/// (in line order) inside the face between two crossings with the outer loop
/// becomes one dividing edge, or several where it passes through holes; the new
/// faces lie on the face's trimmed surface in its shells, carry its
/// non-assembly attributes, and the old face is deleted. bStrict 1 refuses
/// ambiguous division points and inner loops touching the line; iBreakOption
/// goes to every edge break. *piCount (success only): 1 for a clean cut, 2 when
/// the line met the face more often than this cut used. *pbUvFailure and
/// *pbUnsuitable may be null; they are set to 1 when the face's UV curves
/// cannot be made (2001) and when the line does not cut the face (11, 16, 20).
/// Status: 0; 1 "NULL input" (count or a face output missing); 11 no crossing;
/// 20 one crossing; 16 no stretch inside; 21 an edge in two loops; 96 the
/// stretch search failed; 101 strict and an inner loop on the line; 2001;
/// 2002 a failed step, reported with the failed call's name; the other codes
/// name the failed step of the cut (5 to 9, 12 to 19, 22 to 25, 30 to 32, 41,
/// 47, 54 to 58, 63 to 95, 103). The face outputs are null unless the status
/// is 0. From the breaking of the outer loop's edges on, a failure leaves the
/// edges broken; dividing edges that no UV curve uses are deleted on every exit.
int df_DivideFaceByParameter3(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t iBreakOption, int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2,
                              int32_t* pbUvFailure, int32_t* pbUnsuitable);

/// df_DivideFaceByParameter3 with strict 0, break option 0 and no flags.
int df_DivideFaceAtParameter(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t* piCount,
                             _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
/// df_DivideFaceByParameter3 with break option 0 and no flags.
int df_DivideFaceAtParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
/// The same as df_DivideFaceAtParameter2.
int df_DivideFaceByParameter2(_AX_FACE* pzFace, int32_t iDirection, double dParameter, int32_t bStrict,
                              int32_t* piCount, _AX_FACE** ppzFace1, _AX_FACE** ppzFace2);
