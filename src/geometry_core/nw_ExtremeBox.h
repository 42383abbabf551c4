// Axis-aligned box of a NURBS curve from the extreme control points of a
// refined copy: tighter than the control-point box, and still containing it.
#pragma once

#include "geometry_core/nw_Curve.h"

/// Extreme control points of a copy of the curve refined at st_GetSampleParam's
/// parameters (three per span for an order above 4, else two): whole points
/// with least x, greatest x, least y, greatest y, least z, greatest z (a
/// planar curve reads z as 0); ties keep the earlier point.
/// Status: 0; 1 "err in st_GetSampleParam()"; 2 "err in nwInsNtsToBreak()";
/// 3 "zero weight"; 4 "err in nwCpyNbs()". The outputs may be partly written
/// on failure.
int nwBoxNbs3(const double tols[2], const NW_CURVE* curve, double minX[3], double maxX[3], double minY[3],
              double maxY[3], double minZ[3], double maxZ[3]);

/// Box that contains the curve: min and max corners from nwBoxNbs3's extreme
/// points. Status: that of nwBoxNbs3 (its entry is the only one pushed).
int nwBoxNbs(const double tols[2], const NW_CURVE* curve, double min[3], double max[3]);
