// Whether a NURBS surface is much longer in one parameter direction than in
// the other, judged by the lengths of its four boundary curves.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// *plAspect := 0 neither, 1 much longer in u (the boundaries of constant v
/// are long), 2 much longer in v. A direction with poles at both ends gives 0;
/// when one extent has collapsed, the class of the other is given only when
/// that is longer than dTol. *pdLen1 .. *pdLen4 := the lengths of boundary
/// curves 1 (u start), 2 (u end), 3 (v start) and 4 (v end). Every output is
/// optional; *plAspect is 0 on failure.
/// Status: 0; else the failing callee's (ac_GetNbfBndCrv,
/// gr_CalculateCurveLengthByPassPoints, ac_GetNbfPoleFlag).
int gr_CheckAspectOfSurface(const double* pdTol, double dTol, NF_SURFACE* pzSurf,
                            int32_t* plAspect, double* pdLen1, double* pdLen2, double* pdLen3,
                            double* pdLen4);
