// Whether a curve may be broken at a parameter without leaving a piece shorter
// than a length tolerance.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbAcceptable := 1 when both pieces [start, dParam] and [dParam, end] are at
/// least dLenTol long, 0 when one is shorter. Chord bounds go first; an arc
/// length is measured only when both chords of a piece are below dLenTol.
/// Status: 0; 1 "NULL pointer"; else the failing callee's code, reported with
/// its name (ac_GetNbcStartParam, ac_GetNbcEndParam, nwGtPtVc, nwLenNbs2).
int gm_CheckResultOfBreakingNbc(const double adTol[3], double dLenTol, const NW_CURVE* pzCurve, double dParam,
                                int32_t* pbAcceptable);
