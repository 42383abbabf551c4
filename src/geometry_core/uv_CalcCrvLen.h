// Cheap length estimate of a NURBS curve: the polyline through 2k - 1 chords
// per knot span, used as a threshold by the parameter-curve routines.
#pragma once

#include "geometry_core/nw_Curve.h"

/// *pdLength := the polyline length of curve with the thread's tolerances;
/// spans shorter than the small tolerance are skipped. Status: 0; 1 "illegal
/// inputs ( pdLength == NULL )." (also a null curve); 2, 3 "nwCvVect()" at the
/// first, at a later point. Pushed under "uvCalcCrvLen".
int uvCalcCrvLen(const NW_CURVE* curve, double* pdLength);
