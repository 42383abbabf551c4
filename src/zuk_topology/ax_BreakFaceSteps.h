// Folder-local steps of the face breaking: on which side of a cut parameter a
// face lies, and one more division after the UV curves are made anew.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

namespace ax_BreakFace_cpp {

/// Side of t (iDirection 1: u, 2: v) on which the face's first outer loop lies,
/// sampled at each UV curve's start in loop direction and at its middle:
/// *pbLower 1 below t, 0 above, -1 when the loop spans t or lies in the band t
/// +- the surface's parameter tolerance. Status: 0; 1 null output ("NULL
/// pointer"); 2 tolerance; 3 surface or UV tolerance; 11 outer loop; 12 UV
/// curves; 13 orientation (also a curve whose direction is not known); 14 2D
/// geometry; 15 "NO UV CURVE"; 21 curve range; 22, 23 evaluation.
int st_CheckArea(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t* pbLower);

/// *pbOutOfRange := 1 when some UV curve of the face leaves the box of the
/// lower (st_CheckLower) or upper (st_CheckUpper) side of t in the unit
/// square: fUv 0 cuts u, fUv 1 cuts v. Status: 0; 99 a null argument or a
/// failed range check (reported).
int st_CheckLower(_AX_FACE* pzFace, int32_t fUv, double t, int32_t* pbOutOfRange);
int st_CheckUpper(_AX_FACE* pzFace, int32_t fUv, double t, int32_t* pbOutOfRange);

/// Walk steps: -1 at the first UV curve whose geometry status is not 1.
int st_IsUVCWithout2DGeom(void* pUvc, void* pUserData);
int st_IsFaceWithUVCWithout2DGeom(void* pLoop, void* pUserData);

/// After a failed division: when some UV curve of the face lacks 2D geometry,
/// divides again (df_DivideFaceByParameter3, strict 0), which makes the UV
/// curves anew. Status: 0 divided (pieces in the outputs); 1 the division
/// failed; -1 every UV curve has 2D geometry, or the test failed; 99 exception.
int st_RecreateUvAndDivideAgain(_AX_FACE* pzFace, int32_t iDirection, double t, int32_t iBreakOption,
                                int32_t* piCount, _AX_FACE** ppzLower, _AX_FACE** ppzUpper);

}  // namespace ax_BreakFace_cpp
