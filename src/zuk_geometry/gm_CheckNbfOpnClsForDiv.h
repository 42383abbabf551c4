// The kernel's entries to the open/closed state of a NURBS surface as seen by
// division.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// gr_CheckNbfOpnClsForDiv_opt under model tolerances 0 and 3 and the current
/// model's settings context; bNoStorePole keeps computed pole flags out of the
/// record. Status: 0; the tolerance read's code ("ax_GetTolByIndex"); the
/// implementation's status unchanged.
int gm_CheckNbfOpnClsForDiv_opt(const double* pdTol, NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t* plClsU,
                                int32_t* plClsV);
/// gm_CheckNbfOpnClsForDiv_opt with option 0.
int gm_CheckNbfOpnClsForDiv(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plClsU, int32_t* plClsV);
