// The kernel's entry to the iso-parameter curves of a NURBS surface.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// *ppCurve := the iso-parameter curve of pzSurf at u = dParam (lDir 1) or
/// v = dParam (lDir 2); the caller frees it with nwFreNbs.
/// Status: 0; 1 lDir not 1 or 2 ("Invalid value for the rotation direction");
/// else the code of the core routine ("zkNbsUvv").
int ax_nbsuvv(const double* pdTol, int32_t lDir, double dParam, NF_SURFACE* pzSurf,
              NW_CURVE** ppCurve);
