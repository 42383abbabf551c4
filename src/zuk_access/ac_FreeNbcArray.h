// Release of a caller-held array of NURBS curve records together with the
// records it holds.
#pragma once

#include "geometry_core/nw_Curve.h"

/// Frees every non-null record among the first nCurve entries (nwFreNbs, its
/// status not looked at), then the array with ax_free, which nulls *papCurve.
/// A count of 0 or less, or a null array, frees nothing. Status: 0; 1 "NULL
/// pointer" for a null papCurve.
int ac_FreeNbcArray(int nCurve, NW_CURVE*** papCurve);
