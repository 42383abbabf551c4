// Kernel entry points into the geometry core that keep the argument order the
// kernel code uses and add the current model's settings.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Projection of `point` onto `surface` near (u0, v0) through nfSfPrp1_3, with
/// the current model's flag for verifying the second derivative. The boundary
/// code (0 inside, 1 to 4 the side u = 0, u = 1, v = 0, v = 1) goes to *flag.
/// Every output may be null. The surface keeps the caches the projection built.
/// Status: 0 (also when the iteration stopped on its limit: the outputs are
/// written); else the failing code of nfSfPrp1_3 (1 null surface, …).
int gm_SfPrp1(NF_SURFACE* surface, const double point[3], double u0, double v0, double foot[3],
              double* u, double* v, double* dist, int32_t* flag);
