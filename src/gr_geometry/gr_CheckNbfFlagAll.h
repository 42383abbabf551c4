// Rational flags of a NURBS surface decided when still unknown, and the check
// that settles all undecided classification flags of a surface record at once.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Rational flags of pzSurf in u and v (0 polynomial, 1 rational). When either
/// stored flag is -1 both are decided and stored: lMode non-zero by nfStRatF
/// (pdTol, pzSurf), lMode 0 from the weights with the tolerance pdTol[1].
/// Each output may be null. Status: 0; 11, 12 reading u, v; 13 deciding
/// failed; 14, 15 re-reading u, v.
int gr_CheckNbfRational2(const double* pdTol, NF_SURFACE* pzSurf, int32_t lMode, int32_t* plRatU,
                         int32_t* plRatV);
/// gr_CheckNbfRational2 with lMode 1.
int gr_CheckNbfRational(const double* pdTol, NF_SURFACE* pzSurf, int32_t* plRatU, int32_t* plRatV);

/// Closed flags (gr_CheckNbfOpnCls with dTol, a closed-with-tangent-continuity
/// flag becomes 1), pole flags (gr_CheckNbfPole2, stored) and rational flags
/// (gr_CheckNbfRational2 mode 1) of pzSurf. Flags already set stay.
/// Status: 0; 11 closing; 12 pole check; 13 rational check.
int gr_CheckNbfFlagAll(const double* pdTol, double dTol, NF_SURFACE* pzSurf);
