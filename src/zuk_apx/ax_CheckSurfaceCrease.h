// Entry of the approximation passes to the surface crease test: the first
// crease found per knot, scanned on samples of the control rows.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// ax_CheckSurfaceCrease2 with the simple and the largest-angle flags 0: per
/// direction the count, the division parameters and the crease angles
/// (degrees; arrays freed by the caller with ax_free, each output but the
/// counts optional), and the aspect class. Status: that of ax_CheckSurfaceCrease2.
int ax_CheckSurfaceCrease(const double adTol[3], NF_SURFACE* pzSurf, int32_t* plUCount,
                          double** ppdUParam, double** ppdUAngle, int32_t* plVCount,
                          double** ppdVParam, double** ppdVAngle, int32_t* plAspect);
