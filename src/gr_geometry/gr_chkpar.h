// Whether two 3D vectors run parallel (either sense) within an angle.
#pragma once

#include <cstdint>

/// *plParallel := 1 when pdVec1 and pdVec2 are parallel or opposite within
/// dTolAngle degrees, 0 when not, -1 when either is shorter than pdTol[1].
/// Always 0 (a null argument writes nothing).
int gr_chkpar(const double* pdTol, double dTolAngle, const double* pdVec1, const double* pdVec2,
              int32_t* plParallel);
