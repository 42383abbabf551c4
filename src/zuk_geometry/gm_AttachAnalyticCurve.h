// The analytic record that a curve's declared type calls for (line, circle),
// attached only when the curve really has that shape.
#pragma once

#include "geometry_core/nw_Curve.h"

/// adTol: the calculation tolerances; adTol[2] is the recognition distance.
/// A curve of type 1 (line) or 3 (circle) without an analytic record gets the
/// record when it passes that type's test, else its type becomes 0; a circle
/// whose radius is out of range (gm_EvaluateAnalyticCurve, limit 1e13 times
/// adTol[0]) becomes type 0 too. Type 4 (ellipse) becomes 0: its test is not
/// in this kernel yet. Other types, and curves that hold a record, are left
/// as they are. Status: 0 (also when nothing is done); 1 "Internal error"
/// (a type outside -1..6); the code of a failing read or test.
int gm_AttachAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve);
