// Largest distance from a point to the points of a NURBS curve.
#pragma once

#include "geometry_core/nw_Curve.h"

/// The largest distance from pdPnt to the curve, with its parameter and curve
/// point: a coarse sampling per knot span (order samples, three times that for
/// a rational curve), then 10·order samples between the neighbours of the
/// coarse maximum. Each output may be null and is written on success only.
/// Status: 0; 1 a null tolerance, curve or point ("NULL pointer"); 11 the
/// coarse stage; 12 the fine stage.
int gm_CalcMaxDistFromPointToNbc(const double* pdTol, const NW_CURVE* pzCurve, const double* pdPnt,
                                 double* pdDist, double* pdParam, double* pdCrvPnt);
