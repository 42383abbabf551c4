// Scaled copies of NURBS curve and surface records about a centre, for the
// element creators and file readers that bring geometry into model units.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// *ppzCopy := a copy of pzSource scaled by dScale about adCentre in all three
/// axes (the scaling drops the copy's cached data and analytic form).
/// Status: 0; 11 "nwCpyNbc" (nothing handed out); 12 "nwSclNbs" (the copy stays
/// in *ppzCopy for the caller to free).
int ac_SclNbsCrv(const double adTol[2], const NW_CURVE* pzSource, const double adCentre[3], double dScale,
                 NW_CURVE** ppzCopy);
/// The same for a surface, except that a scale within adTol[1] of 1 is not
/// applied: the copy keeps its analytic form then.
/// Status: 0; 11 "nfCpyNbf"; 12 "nfSclNbf" (the copy stays in *ppzCopy).
int ac_SclNbsSrf(const double adTol[2], const NF_SURFACE* pzSource, const double adCentre[3], double dScale,
                 NF_SURFACE** ppzCopy);
