// A curve whose end knots are not of full multiplicity, rebuilt clamped at
// both ends (the same point set; its parameter range then starts at 0).
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// adTol: the calculation tolerances; knots within adTol[1] count as equal.
/// When both ends of pzCurve are clamped: *pbModified := 0 and *ppzModifiedNbc
/// stays null. Otherwise *pbModified := 1 and *ppzModifiedNbc := the clamped
/// curve (the caller's, free with nwFreNbs), which keeps the curve's type,
/// closed and planar flags. pzCurve is not changed.
/// Status: 0; 99 a null output or a failed step (reported with its name).
int gm_PrepareNbcDuplicatedTerminalKnot(const double adTol[3], const NW_CURVE* pzCurve,
                                        int32_t* pbModified, NW_CURVE** ppzModifiedNbc);
