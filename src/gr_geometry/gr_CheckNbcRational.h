// Rational flag of a NURBS curve, decided from its weights when still unknown.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// The curve's rational flag (0 polynomial, 1 rational) into *plRational (may
/// be null). When it is still -1 the curve counts as rational as soon as one
/// weight differs from 1 by more than dTolW, and the flag is stored with
/// nwSetRational. Status: 0, or the failing callee's code unchanged.
int gr_CheckNbcRational(const double* pdTol, double dTolW, NW_CURVE* pzCurve, int32_t* plRational);
