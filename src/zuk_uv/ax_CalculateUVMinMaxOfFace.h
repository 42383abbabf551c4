// UV boxes of loops and faces: the rectangle of the surface's parameter space
// that holds the parameter curves of a loop, the start of surface trimming.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// UV box of the face's loops through four outputs (u-min, u-max, v-min,
/// v-max): every loop's box (ax_cluvmm3 with margin 0.5 and iMode) merged.
/// Starts at u-min = v-min = 1e10, u-max = v-max = -1e10. A face without an
/// outer loop, or whose outer loop has no UV curve, gives 0 with the
/// surface's parameter range. dCoinc is handed to the loop boxes (0 or less:
/// the model's base coincidence tolerance).
/// Status: 0; 1 "NULL pointer"; 10 "Invalid Face with no loop"; 20 "Loop with
/// no Uvc"; else the failed callee's code (surface geometry, range, UV-curve
/// count, loop walk, ax_cluvmm3, ax_OverRange). On a failure in the loop walk
/// the outputs hold the union so far.
int ax_CalculateUVMinMaxOfFace3(const double* pdTol, double dCoinc, _AX_FACE* pzFace, int32_t iMode,
                                double* pdUMin, double* pdUMax, double* pdVMin, double* pdVMax);
/// ax_CalculateUVMinMaxOfFace3 with coincidence distance -1.
int ax_CalculateUVMinMaxOfFace2(const double* pdTol, _AX_FACE* pzFace, int32_t iMode, double* pdUMin,
                                double* pdUMax, double* pdVMin, double* pdVMax);
/// ax_CalculateUVMinMaxOfFace3 with coincidence distance -1 and mode 1.
int ax_CalculateUVMinMaxOfFace(const double* pdTol, _AX_FACE* pzFace, double* pdUMin, double* pdUMax,
                               double* pdVMin, double* pdVMax);

/// UV box of one loop: the union of its UV curves' control boxes clamped to
/// the surface range; iMode 1 (any value but 0 and 2) widens each side that
/// lies inside the range by dMargin measured in 3D, 2 by the model's
/// trim-surface margin; then a side within distance tolerance pdTol[2] of the
/// surface side in 3D is snapped onto it (open directions only).
/// Status: 0; -1 the loop has no UV curve (outputs untouched); 1 "NULL
/// pointer"; else the failed step's code. A failure before the surface is
/// found leaves the outputs untouched; a later one gives the surface range.
int ax_cluvmm3(const double* pdTol, double dCoinc, _AX_LOOP* pzLoop, double dMargin, int32_t iMode,
               double* pdUMin, double* pdUMax, double* pdVMin, double* pdVMax);
/// ax_cluvmm3 with coincidence distance -1.
int ax_cluvmm2(const double* pdTol, _AX_LOOP* pzLoop, double dMargin, int32_t iMode, double* pdUMin,
               double* pdUMax, double* pdVMin, double* pdVMax);

/// Union of the boxes of the loop's 2D curves into adBox (u-min, v-min, u-max,
/// v-max), walked from the loop's first UV curve round its ring. A UV curve
/// without UV geometry is skipped when its degenerate flag is 1. With
/// bControlBox set a curve's box is that of its control points, else the
/// tighter one of a refined copy (nwBoxNbs).
/// adBox is written on every return: zeros when the first UV curve cannot be
/// read or there is none, else the union so far (starting at 1e10 / -1e10).
/// Status: 0; -1 no UV curve, or one without geometry that is not degenerate;
/// 1 "NULL pointer"; else the failed callee's code.
int ax_CalculateUVMinMaxOfLoop2(const double* pdTol, _AX_LOOP* pzLoop, int32_t bControlBox,
                                double adBox[4]);

/// Box of pzCurve from samples (the order per knot span, three times it for a
/// rational curve) into adMin/adMax, and per coordinate its trend: 1 when it
/// rises by more than pdTol[0] from sample to sample and (nearly) never falls,
/// -1 the other way round, else 0. A count below a tenth of the opposite count
/// is dropped before the trend is read, the rises first.
/// Status: 0; 1 "NULL pointer"; 11 order; 12 rational flag or first point;
/// 21 sampling; 13 a later point.
int ax_CalcNbcMinMaxBySample(const double* pdTol, const NW_CURVE* pzCurve, double adMin[3],
                             double adMax[3], int32_t aiTrend[3]);
