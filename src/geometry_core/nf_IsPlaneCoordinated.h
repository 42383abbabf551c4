// Whether a surface is a rectangle: a non-rational bilinear patch whose four
// corners form a rectangle within the coincident tolerance.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// *flag := 1 when `surface` is a rectangle, and then origin := P00, du := P10 -
/// P00, dv := P01 - P00 (each optional); else *flag := 0 and they stay. tol is
/// {coincident εp, underflow εu}. Status: 0; 1 null flag, tol or surface
/// ("illegal inputs ( surf )"); 2 the normal cannot be unitised ("bfVecUnt").
int nfIsPlaneCoordinated(const double tol[2], const NF_SURFACE* surface, double origin[3],
                         double du[3], double dv[3], int32_t* flag);
