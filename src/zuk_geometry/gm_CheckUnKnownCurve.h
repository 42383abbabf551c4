// Whether a curve whose analytic type is still undetermined is exactly a line
// or a circle: then its exact analytic NURBS curve.
#pragma once

#include "geometry_core/nw_Curve.h"

/// adTol: the calculation tolerances (adTol[0] the distance tolerance).
/// *ppzNew := null, then on 0 the exact NURBS curve of the recognised form
/// (typed, rational flag settled; the caller's, free with nwFreNbs).
/// The status is also the verdict: 0 a new curve handed over; 2 the curve's
/// type is already known (nothing done); -1 no analytic form recognised; -2 a
/// parabola or hyperbola (not replaced); -3 the form's size is unusable; -4 the
/// exact curve strays from the given one by more than adTol[0].
/// Failures: 1 the type (or a null output), 3 nwApNbAn, 11
/// gm_EvaluateAnalyticCurve, 4 gm_nwCvAnalNb, 12 st_CheckDistance,
/// 5 ac_SetNbcType, 6 gm_CheckNbcRational.
int gm_CheckUnKnownCurve(const double adTol[3], NW_CURVE* pzCurve, NW_CURVE** ppzNew);
