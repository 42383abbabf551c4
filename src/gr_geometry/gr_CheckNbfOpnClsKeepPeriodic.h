// Closed flags of a NURBS surface that keep a stored periodic flag (2).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// gr_CheckNbfOpnCls, but a direction whose flag was 2 before the call keeps
/// 2, in the record and in its output (each optional). Status: 0; 1, 2
/// reading the u, v flag; 3 gr_CheckNbfOpnCls; 21, 22 restoring u, v.
int gr_CheckNbfOpnClsKeepPeriodic(const double* pdTol, double dTol, NF_SURFACE* pzSurf, int32_t* plClsU,
                                  int32_t* plClsV);
