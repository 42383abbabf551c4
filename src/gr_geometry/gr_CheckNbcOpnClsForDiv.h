// Whether a NURBS curve must be treated as closed when it is divided: closed by
// its own flag, or overlapping itself at its ends within a distance.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

/// *plFlag := the curve's own flag when it is 1 or 2 (gr_CheckNbcOpnCls with
/// dTol, which stores it); else 1 when the start point projects within dTol
/// into the last third of the range and the end point into the first third,
/// else 0. A curve of fewer than three distinct knots, one whose polygon runs
/// forward along its chord, or one whose first and last span boxes are apart
/// is open; with the context's flag to avoid small elements, so is a curve
/// shorter than dTol with ends nearer than dTol. Status: 0; 1
/// gr_CheckNbcOpnCls; 2 gr_GetNbcKnots; 3 nwGetRangeOfVector; 4, 5 gr_gtptvc;
/// 11, 13 nwGetIs; 12, 14 nwBoxSeg; 21 gr_GetNbcTerminals; 22
/// gr_GetCurveParamRange; 23, 24 nwCvPrp1; 31 plFlag or pdTol null.
int gr_CheckNbcOpnClsForDiv(const KgrSettingContext* pzCtx, const double* pdTol, double dTol, NW_CURVE* pzCurve,
                            int32_t* plFlag);
