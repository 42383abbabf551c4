// Greville abscissae of a curve's and a surface's control points (the parameter
// at which each control point has the most influence) and the search for the
// last one not beyond a parameter.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// out := (G_u(index[0]), G_v(index[1])) with G(i) = (K[i + 1] + … + K[i + k - 1])
/// / (k - 1) over the direction's knots K and order k; a negative index skips
/// its direction and leaves its output. Failures push (own name, code, message).
/// Status: 0; 1 null surface; 2 index or out null; 3 an index not below its
/// count; 4, 5 u, v order below 2.
int nfGetGreville(const NF_SURFACE* surface, const int32_t index[2], double out[2]);

/// *out := G(index) of the curve. Status: 0; 1 null curve; 2 null out
/// ("NULL pointer"); 3 index outside [0, ncpnt) ("ID is out of range");
/// 4 order below 2 ("Invalid curve").
int nwGetGreville(const NW_CURVE* curve, int32_t index, double* out);

/// *index := the last control point whose Greville abscissa is at most t; t
/// within tols[1] outside the range counts as its end. Reported under
/// "nfGetGrevilleIs". Status: 0; 1 null curve (or index, tols); 2 t outside
/// the range; 3 a Greville abscissa failed.
int nwGetGrevilleIs(const double tols[2], const NW_CURVE* curve, double t, int32_t* index);

/// The same per surface direction: reqflg 0 both, 1 u only, 2 v only.
/// Status: 0; 1, 2 uIndex, vIndex null while asked; 3 null surface (or tols);
/// 4 reqflg not 0, 1 or 2; 5, 6 u, v outside the range; 7, 8 a Greville
/// abscissa in u, v failed.
int nfGetGrevilleIs(const double tols[2], const NF_SURFACE* surface, int32_t reqflg, double u,
                    double v, int32_t* uIndex, int32_t* vIndex);
