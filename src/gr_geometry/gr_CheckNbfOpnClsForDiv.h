// Whether a NURBS surface must be treated as closed in u or v when it is
// divided: its closed flags, or a boundary curve that closes on itself.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

/// *plClsU, *plClsV := the flags of gr_CheckNbfOpnClsKeepPeriodic (pdTol[2])
/// when either is 1 or 2; 0 and 0 for a plane; else 1 (or 2) in a direction
/// whose boundary curves along it close for division (gr_CheckNbcOpnClsForDiv
/// with the largest of pdTol[2], dTolIdx0 and the context's coincidence
/// tolerance), boundaries at poles skipped. bNoStorePole keeps computed pole
/// flags out of the record. Status: 0; 1 "NULL poiter"; 11
/// gr_CheckNbfOpnClsKeepPeriodic; 12 st_SurfIsAnalytic; 21 st_CheckBoundaryCurve.
int gr_CheckNbfOpnClsForDiv_opt(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0,
                                double dTolIdx3, NF_SURFACE* pzSurf, int32_t bNoStorePole, int32_t* plClsU,
                                int32_t* plClsV);

/// Whether every control point of the curve lies within dTol of the first:
/// a boundary collapsed to a point.
bool gr_IsNbcCollapsed(double dTol, double dTolW, const NW_CURVE* pzCurve);
