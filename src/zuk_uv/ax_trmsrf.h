// Trimming a face's base surface down to the parameter box of its loops, with
// the corrections of the cut parameters near knot lines and sphere poles.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "zuk_list/ax_ElementHandle.h"

/// ax_trmsrf3(-1.0, pzFace, 1).
int ax_trmsrf(_AX_FACE* pzFace);
/// ax_trmsrf3(-1.0, pzFace, iMode).
int ax_trmsrf2(_AX_FACE* pzFace, int32_t iMode);

/// Replaces the face's surface by a copy cut to the UV box of its loops
/// (ax_CalculateUVMinMaxOfFace3 with dValue and the mode) and sets its trim
/// status. iMode 0 trims and then sets the boundary flag of every UV curve of
/// the first outer loop that is 0 to -1 (the cut may have put it on a side)
/// and sets trim status 2; a non-zero mode only trims (status 1), and becomes
/// 2 (box widened by the model's margin) when the model's margin flag is set.
/// Nothing is done for a face of trim status 2, of status 1 with a non-zero
/// mode, or of create status 3. Under the switches AVOID_NARROW_PATCH_CREATION
/// and AVOID_CPT_CONCENTRATED (level 3) the cut parameters are first moved off
/// narrow knot strips and out to sphere poles; a failed correction is only a
/// warning. A non-rational revolution surface is first replaced by its exact form.
/// Status: 0, or the status of the first failed step (reported under "ax_trmsrf3").
int ax_trmsrf3(double dValue, _AX_FACE* pzFace, int32_t iMode);

/// Cut parameter of boundary iBoundary (1 u0, 2 u1, 3 v0, 4 v1) moved so that
/// no strip narrower than dNarrowTol remains between the cut and the next knot
/// inside: to the knot outside, or, when that is the surface's end, halfway
/// towards it up to five times. pdTol: calculation tolerances.
/// Status: 0 with *pdNewParam (dParam when it is kept); -2 no acceptable
/// parameter (*pdNewParam untouched); 1 knots; 2 "Internal error of binary
/// search" (dParam below the first knot); 11, 12, 13 iso-curves; 21 distance;
/// 31 iso-curve, 32 distance while moving.
int st_ModifyTrimParameter4OneBoundary(const double* pdTol, double dNarrowTol, const NF_SURFACE* pzSurf,
                                       int32_t iBoundary, double dParam, double* pdNewParam);

/// On a sphere, a cut (adBox: u0, u1, v0, v1) whose iso-curve lies within 1.5
/// times model tolerance 0 of a pole is moved out to the parameter end at that
/// pole; other surface types are left. Failures of one boundary are warnings.
/// Status: 0; 5 tolerance; 6 parameter range; 11 type; 22 poles; 99 exception.
int st_ModifyTrimParameterForCfio(const double* pdTol, NF_SURFACE* pzSurf, double adBox[4]);

/// Pole flags and points of the boundaries u start, u end, v start, v end;
/// the point of a boundary without pole is (0, 0, 0).
/// Status: 0; 11 pole flags; 12 parameter range; 13 surface point.
int st_GetNbfDegenPnt(const double* pdTol, NF_SURFACE* pzSurf, int32_t aiPole[4], double aadPnt[4][3]);

/// Element-walk callback: a boundary flag of 0 becomes -1.
/// Status: 0; 11 reading, 12 setting the flag.
int st_ClearUvcNonBndFlag(void* pUvc);
