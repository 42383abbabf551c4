// A 4 × 4 matrix applied to a NURBS curve in place, keeping the curve's analytic
// form only under a rigid motion.
#pragma once

#include "geometry_core/nw_Curve.h"

/// tols = {εp, εu}; matrix row-major, acting on the homogeneous control points
/// (x·w, y·w, z·w, w). A planar curve keeps only what it stores (the new z is
/// dropped). Under a rigid motion (orthonormal linear part, proper or
/// mirrored) the flags and the analytic form stay, the form transformed with
/// it; any other matrix resets type, clsflg and plnflg to -1 and drops every
/// cached datum and the form.
/// Status: 0; 1 null input ("NULL Input"); 2 a weight below εu in magnitude
/// ("Zero weight": the earlier points are already transformed); 3 nwBoxNbs2;
/// 4 bfValidateTransformation (3 and 4 leave caches, flags and form as they
/// were); 5 nwFreeCachedData; 6 nwFreeCachedData2.
int nwMtxNbs(const double tols[2], const double matrix[16], NW_CURVE* curve);
