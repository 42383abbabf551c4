// A copy of a surface whose two knot vectors are mapped onto [0, 1], the range
// the point projection and the marching routines expect.
#pragma once

#include "geometry_core/nf_Surface.h"

/// *out := a new surface with the orders, counts and control points of surface
/// and each knot vector mapped linearly from its whole range onto [0, 1]; flags,
/// type, analytic form and caches are left unset. *out is null first and stays
/// null on failure. Reported under "nfNrmPrm". Status: 0; 1 null surface or
/// out; 2, 3 the u, v knot range shorter than the thread's knot tolerance;
/// 4 nfAlcNbf.
int nfNrmPrm(const NF_SURFACE* surface, NF_SURFACE** out);
