// The kernel's entry to the curvature of a NURBS surface on one polynomial
// patch.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// nfPatchCurvat with the pair (pdTol[0], pdTol[1]) at local (dS, dT) of patch
/// (lPatchU, lPatchV): unit normal, smallest and largest principal curvature,
/// mean and Gaussian curvature and the normal curvature in the direction of
/// lKind (1 parameter increments, 2 a tangent vector, 3 across a tangent
/// vector). Every output may be null.
/// Status: 0; -1 degenerate derivatives (no report); otherwise the core's code.
int gm_CalcNbfCurvaturePatch(const double* pdTol, NF_SURFACE* pzSurf, int32_t lPatchU,
                             int32_t lPatchV, double dS, double dT, int32_t lKind,
                             const double* pdDir, double* pdNormal, double* pdKmin, double* pdKmax,
                             double* pdH, double* pdK, double* pdKn);
