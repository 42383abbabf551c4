// Whether a parameter curve runs along the seam of a surface closed in one
// direction, judged by the surface points at its control points.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

/// *pbOnSeam := 1 when every control point (u, v) of pzUvc (and the midpoint
/// of a two-point curve), clamped into the parameter range, maps to a surface
/// point within dTol of the seam point: S(u start, v) for bAlongV 0, S(u,
/// v start) for bAlongV 1. It stays 0 when the surface has poles in the other
/// direction and every test point lies within dTol of every pole point.
/// dTolIdx0 and dTolIdx3 go to the pole search. Status: 0; 1 "NULL pointer";
/// else the failing callee's code, reported under its name.
int ax_CheckDistancePointAndSurface(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0,
                                    double dTolIdx3, double dTol, NF_SURFACE* pzSurf, const NW_CURVE* pzUvc,
                                    int32_t bAlongV, int32_t* pbOnSeam);
