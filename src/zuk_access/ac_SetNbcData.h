// Changes of a NURBS curve record in the run's calculation tolerances: its
// dimension kind, its rational flag and the standard form of its knot vector.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// nwMdDmRtCp with the new dimension kind and the curve's own rational flag.
/// Status: its code; 1 "NULL pointer"; 21 no calculation tolerances.
int ac_SetNbcDimension(NW_CURVE* pzCurve, int32_t iDimension);
/// nwMdDmRtCp with the curve's own dimension kind and the new rational flag.
/// Status: as ac_SetNbcDimension.
int ac_SetNbcRational(NW_CURVE* pzCurve, int32_t bRational);
/// nwStdKnt: knots mapped onto [0, 1]. Status: 0; 11 null curve; 21 no
/// calculation tolerances; 31 nwStdKnt failed.
int ax_NormalizeCurve(NW_CURVE* pzCurve);
