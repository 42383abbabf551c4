// The kernel's entry to the rational flag of a NURBS curve, decided from its
// weights under the current model's calculation tolerances.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// gr_CheckNbcRational with the current model's calculation tolerances: an
/// undetermined flag is settled (and stored) by comparing the weights with 1
/// within dTolW. Status: 0; the failing callee's code, reported with "ax_GetTol"
/// or "gr_CheckNbcRational".
int gm_CheckNbcRational(double dTolW, NW_CURVE* pzCurve, int32_t* plRational);
