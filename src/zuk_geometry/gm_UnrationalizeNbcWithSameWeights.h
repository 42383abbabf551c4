// A rational NURBS curve whose weights are all equal is a polynomial curve in
// disguise: its non-rational copy.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// When the curve is rational and every weight equals the first within
/// adTol[1]: *pbDone := 1 and *ppzNew := a new non-rational curve of the same
/// shape (the caller's, free with nwFreNbs). Otherwise *pbDone := 0 and
/// *ppzNew untouched. The curve's undetermined rational flag may be settled.
/// Status: 0; 1 "NULL pointer"; 11 "gm_CheckNbcRational"; 12 reading the
/// weights; 13 building the copy ("st_CalculateNewNonrationalNbc").
int gm_UnrationalizeNbcWithSameWeights(const double adTol[3], NW_CURVE* pzCurve, int32_t* pbDone,
                                       NW_CURVE** ppzNew);
