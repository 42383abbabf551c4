// The kernel's test whether two vectors run parallel within an angle.
#pragma once

#include <cstdint>

/// gr_chkpar unchanged: *plParallel 1 parallel or opposite within dTolAngle
/// degrees, 0 not, -1 a vector shorter than pdTol[1]. Always 0.
int ax_chkpar(const double* pdTol, double dTolAngle, const double* pdVec1, const double* pdVec2,
              int32_t* plParallel);
