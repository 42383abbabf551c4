// Whether one NURBS curve lies on another within a distance: samples of the
// first projected onto the second, after cheap orientation and box tests.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbSame := 1 when pzCrv0 (or its parameter range pdRange, optional) lies on
/// pzCrv1 within dTol; pdTol[1] is the parameter and weight tolerance. Optional
/// outputs: pzCrv1's parameters at the first and last sample's feet, the
/// largest sample distance (-1 until the sampling completes), the smallest and
/// largest foot parameter, and pzCrv0's parameter where the test failed. The
/// curves' evaluation caches are written. Status: 0; 1 "NULL pointer"; else
/// the failing step's code, reported under "st_CheckSameNbs".
int gm_CheckOnNbs4(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, const double* pdRange,
                   int32_t* pbSame, double* pdStartParam, double* pdEndParam, double* pdMaxDist,
                   double* pdParamRange, double* pdFailParam);
