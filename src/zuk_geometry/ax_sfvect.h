// The kernel's entry to the point and derivatives of a NURBS surface.
#pragma once

#include "geometry_core/nf_Surface.h"

/// Point of surface at (u, v); reqflg 1 adds the u derivative, 2 the v
/// derivative, 3 both; each output may be null. Status: that of gn_sfvect2.
int ax_sfvect(const double adTol[3], int reqflg, double u, double v, NF_SURFACE* surface,
              double pnt[3], double du[3], double dv[3]);
