// The point in space of a parameter curve's image: the face surface at the
// (u, v) that the curve's 2D curve reaches at a parameter or at a knot.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// The image point at parameter dParam of the 2D curve into adCod (three reals).
/// The curve's parameter-space geometry must be precise. Status: 0; 99 after a
/// failure, reported under the function's name.
int ck_GetUvc3DCodFromUvParam(_AX_UVCRV* pzUvc, double dParam, double* adCod);

/// The image point at the knot iSegIndex of the 2D curve, where the segment of
/// that index begins. Status: 0; 99 after a failure (also for an index outside
/// the knot vector).
int ck_GetUvc3DCodFromUvSegIndex(_AX_UVCRV* pzUvc, int iSegIndex, double* adCod);

/// The surface point at the (u, v) of the 2D curve at dParam, moved into the
/// surface's range first. Throws the failed step's name.
void st_GetCodOnSurfFromUvc2dParam(const NW_CURVE* pzUvc2d, NF_SURFACE* pzSurf, double dParam, double* adCod);
