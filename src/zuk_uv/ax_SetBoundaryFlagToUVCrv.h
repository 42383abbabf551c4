// Boundary flags of UV curves: whether a UV curve runs along a side of its
// surface's parameter rectangle (1 to 4 the whole v-min, v-max, u-min, u-max
// side, 11 to 14 a part of it), on a seam (5 closed in v, 6 closed in u), on
// no side (0), or is not yet determined (-1).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// Sets or checks the boundary flag of one UV curve: a degenerate curve, a
/// flag 0 and a seam flag on a surface still closed that way stay; another
/// side flag is re-tested for whole or part when NO_PRT_BND_CHK_ORG is 1; -1
/// is computed from the 2D curve's samples (a side flag also gets a straight
/// 2D curve on that side), and a 0 on a closed surface is tested for a seam.
/// dCoinc is the coincidence distance of the 3D boundary test (-1 its
/// default); iOption the keep option (0: pole flags of the surface set anew).
/// A failed computation returns 0 and leaves the flag -1.
/// Status: 0; the codes of the failed step (11 degenerate test, 20 and 21
/// flag and surface, 22 close states, 24 and 25 whole-or-part, 30 and 32 the
/// curves, 34 storing, 35 straight 2D curve, 101 to 107 the seam check).
int ax_SetBoundaryFlagToUVCrv2(const double* pdTol, double dCoinc, int32_t iOption, _AX_UVCRV* pzUvc);
/// ax_SetBoundaryFlagToUVCrv2 with coincidence distance -1 and the model's
/// keep-current-UV flag.
int ax_SetBoundaryFlagToUVCrv(const double* pdTol, _AX_UVCRV* pzUvc);

/// The flags of all UV curves of the loop, then partial flags between the two
/// opposite sides made whole. Status: 0; the first non-zero walk result.
int ax_SetBoundaryFlagToLoop2(const double* pdTol, double dCoinc, int32_t iOption, _AX_LOOP* pzLoop);
/// With option 0.
int ax_SetBoundaryFlagToLoop2(const double* pdTol, double dCoinc, _AX_LOOP* pzLoop);
/// With coincidence distance -1 and option 0.
int ax_SetBoundaryFlagToLoop(const double* pdTol, _AX_LOOP* pzLoop);

/// ax_SetBoundaryFlagToLoop2 over every loop of the face. Status: 0; 1 when
/// a loop failed ("st_SetBoundaryFlagToLoop").
int ax_SetBoundaryFlagToFace3(const double* pdTol, double dCoinc, int32_t iOption, _AX_FACE* pzFace);
/// With option 0.
int ax_SetBoundaryFlagToFace2(const double* pdTol, double dCoinc, _AX_FACE* pzFace);
/// With coincidence distance -1 and option 0.
int ax_SetBoundaryFlagToFace(const double* pdTol, _AX_FACE* pzFace);

/// *piFlag := the boundary flag of the 2D curve pzCurve2D on pzSurf from its
/// samples (ax_CheckPointsOnBoundary with the distance dDist, or model
/// tolerance 2 when dDist is not positive, and the two options), computed
/// under the core tolerances pdTol[0..1] with pdTol[2]; pdStart, pdEnd
/// (optional) get the boundary parameters of the first and last sample. The
/// surface's close flags, and with iKeepOption 0 its pole flags, are set.
/// Status: 0; 1 "NULL pointer"; 2 model tolerance; 3 core tolerance; 14 close
/// flags; 15 pole flags; 11 sampling; 12 classification.
int ax_CalcBoundaryFlagBy2DCrv(const double* pdTol, double dDist, int32_t iSelect, int32_t iKeepOption,
                               const NW_CURVE* pzCurve2D, NF_SURFACE* pzSurf, int32_t* piFlag, double* pdStart,
                               double* pdEnd);

/// For a UV curve flagged on a side (1 to 4 whole, 11 to 14 part: v-min,
/// v-max, u-min, u-max), *piFlag := the whole-side flag when the ends of the
/// edge's 3D curve lie within pdTol[2] of the ends of the surface's boundary
/// curve of that side, in either order, else the partial flag. The UV curve
/// itself is not changed.
/// Status: 0; 1 "NULL pointer"; 2 "Illegal boundary flag" (any other flag);
/// 11 flag; 12 surface; 13 3D curve; 14 boundary curve; 15 evaluation.
int ax_CheckBoundaryFullPart(const double* pdTol, _AX_UVCRV* pzUvc, int32_t* piFlag);
