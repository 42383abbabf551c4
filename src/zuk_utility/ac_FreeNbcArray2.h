// Release of a caller-owned array of NURBS curve records.
#pragma once

#include "geometry_core/nw_Curve.h"

/// Frees every non-null curve among the first nCount entries of *pppzCurves
/// (nwFreNbs), then the array (ax_free), and clears *pppzCurves. Status: 0,
/// also when *pppzCurves is null; 1 when pppzCurves itself is null.
int ac_FreeNbcArray2(int nCount, NW_CURVE*** pppzCurves);
