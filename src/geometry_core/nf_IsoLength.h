// Polyline length of a piece of a surface's iso-parameter line, for sampling
// densities that follow the surface's extent in 3D.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// *length := the chord-sum length (nwLenNbs2) between parameters a and b of
/// the iso line at iso: dirflg 1 fixes u = iso (the line runs in v), 2 fixes
/// v = iso. The surface is only read. Status: 0; 1 null tol, surface or length
/// ("NULL pointer"); 2 the iso line ("nfcNbsUvv"); 3 its length ("nwLenNbs2").
int nfLenIsoSeg(const double tol[2], int32_t dirflg, double iso, double a, double b,
                const NF_SURFACE* surface, double* length);
