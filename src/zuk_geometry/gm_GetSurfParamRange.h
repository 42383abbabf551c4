// The kernel's entry to the parameter ranges of a NURBS surface.
#pragma once

#include "geometry_core/nf_Surface.h"

/// Start and end parameters of pzSurf in u and in v; each output may be null.
/// Status: 0; 1 a null surface ("NULL pointer ( pzNbSrf )").
int gm_GetSurfParamRange(const NF_SURFACE* pzSurf, double* pdU0, double* pdU1, double* pdV0,
                         double* pdV1);
