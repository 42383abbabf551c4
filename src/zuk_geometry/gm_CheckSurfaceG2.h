// Curvature continuity of a NURBS surface across the knot lines of one
// parameter direction at which it is at most C1.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// For every interior distinct knot of direction lDir (0 u, 1 v) whose
/// multiplicity is at least order - 2, the smallest and the largest
/// curvature-radius difference measure (0 to 2; 10 where the tangent
/// directions across the line differ by more than dAngle radians) between
/// the two neighbouring patches along the line. Lines where nothing could be
/// evaluated are left out. *plNum := the lines kept; the optional arrays (from
/// ax_calloc, the caller frees them with ax_free) are handed out only when
/// *plNum is above 0: knot values, smallest, largest measures.
/// Status: 0; 1 plNum null; 2 lDir not 0 or 1; 12 ac_GetNbfOrder; 13
/// gm_GetNbfKnots or the knot array; 14, 15 the measure arrays; 21 a knot's
/// multiplicity; 22 the measure of a line.
int gm_CheckSurfaceG2(const double* pdTol, double dAngle, NF_SURFACE* pzSurf, int32_t lDir,
                      int32_t* plNum, double** ppdKnots, double** ppdMin, double** ppdMax);
