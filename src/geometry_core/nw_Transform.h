// A 4 × 4 matrix applied to a NURBS curve in place, keeping the curve's analytic
// form only under a rigid motion, and the matrix that carries one frame onto another.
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

/// matrix := the transform that expresses a world point in frame 1 (origin1;
/// x1, y1), scales it by `scale` and reads it back as coordinates of frame 2.
/// Each frame is made orthonormal and right-handed with x as given (y keeps
/// only its part across x). Reported under "CreateTransformMatrix"; matrix is
/// untouched on failure. Status: 0; 1, 2, 3, 4 x1, x2, y1, y2 shorter than
/// tols[1] ("bfVecNrm"); 5 an origin or matrix null, or y parallel to x so
/// that no frame exists ("bfAfnTrs"); 10 frame 2 not invertible ("bfMtxInv").
int CreateTransformMatrix(const double tols[2], const double origin1[3], const double x1[3],
                          const double y1[3], const double origin2[3], const double x2[3],
                          const double y2[3], double scale, double matrix[16]);
