// The kernel's entry to the test whether one NURBS curve lies on another.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbOn := 1 when curve A lies on curve B within dTol (not symmetric: a short
/// curve lies on a longer one, not the reverse). The curves' evaluation caches
/// are written. Status: that of gm_CheckOnNbs4 (0; 1 "NULL pointer"; a step).
int gm_CheckOnNbs(const double* adTol, double dTol, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int32_t* pbOn);
