// UV boxes of loops and faces: the rectangle of the surface's parameter space
// that holds the parameter curves of a loop, the start of surface trimming.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "zuk_env/ax_ElementHandle.h"

/// Union of the boxes of the loop's 2D curves into adBox (u-min, v-min, u-max,
/// v-max), walked from the loop's first UV curve round its ring. A UV curve
/// without UV geometry is skipped when its degenerate flag is 1. With
/// bControlBox set a curve's box is that of its control points.
/// adBox is written on every return: zeros when the first UV curve cannot be
/// read or there is none, else the union so far (starting at 1e10 / -1e10).
/// Status: 0; -1 no UV curve, or one without geometry that is not degenerate;
/// 1 "NULL pointer"; 2 the curve's own box (bControlBox 0) is not available
/// yet; else the failed callee's code.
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
