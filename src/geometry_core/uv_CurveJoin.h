// Joining two NURBS curves of one order end to end, the step under the joining
// of parameter-curve pieces.
#pragma once

#include "geometry_core/nw_Curve.h"

/// *out := a new curve (the caller's, nwFreNbs) running along first and then
/// second: first's control points, then second's without its first one, and
/// second's knots after its clamped start shifted to continue first's range.
/// The dimension and rational flags are -1 when either input's is, else the
/// larger. The junction weights must agree within the thread's underflow
/// tolerance; the junction points are not compared. Both inputs stay unchanged.
/// Status (pushed under "uvCvJoin"): 0; 1 first null; 2 second null (or out
/// null); 3 orders differ; 4 junction weights differ (or are not numbers);
/// 6 nwAlcNbs2 failed. *out is untouched on failure.
int uvCvJoin(const NW_CURVE* first, const NW_CURVE* second, NW_CURVE** out);
