// The module's names for core evaluations: curve and surface points with
// derivatives and the parameter range of a surface, forwarded unchanged.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// Point of pzCurve at dParam and, up to lNumDeriv (0..2), its first and second
/// derivatives; each output may be null. Status: that of the core evaluation.
int gr_gtptvc(const double* pdTol, int32_t lNumDeriv, double dParam, const NW_CURVE* pzCurve,
              double* pdPnt, double* pdD1, double* pdD2);

/// Point of pzSurf at (dU, dV); lDeriv 1 adds the u derivative, 2 the v
/// derivative, 3 both. Status: that of the core evaluation.
int gr_sfvect(const double* pdTol, int32_t lDeriv, double dU, double dV, NF_SURFACE* pzSurf,
              double* pdPnt, double* pdDu, double* pdDv);

/// Start and end parameters of pzSurf in u and in v; any output may be null.
/// Status: that of the core accessor.
int gr_GetSurfParamRange(const NF_SURFACE* pzSurf, double* pdU0, double* pdU1, double* pdV0,
                         double* pdV1);
