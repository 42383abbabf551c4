// Point, tangents and normal of a surface that stay usable at a pole, where one
// tangent vanishes and the twist vector takes its place.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Point, ∂S/∂u, ∂S/∂v and the normal Su × Sv (not unit) at uv; every output
/// optional. A derivative shorter than the coincident tolerance is degenerate;
/// when exactly one is and noFallBack is 0, the twist Suv replaces it (negated
/// past the middle of the other direction's range), in the normal and in its
/// output. Reported under "nfGetVectorsOnSrf". Status: 0; -1 (nothing pushed,
/// nothing written) one derivative degenerate with noFallBack set; 1 null tol,
/// surface or uv; 10 nfGtPtVc; 50 both derivatives degenerate; 53 nfSfDiff;
/// 54 the twist degenerate too.
int nfGetVectorsOnSrf(const double tol[2], const NF_SURFACE* surface, const double uv[2],
                      int32_t noFallBack, double pnt[3], double su[3], double sv[3], double nrm[3]);

/// A surface point of a marching step: (u, v), S, Su, Sv and the unit normal of
/// Su × Sv (at a pole, the unit vector of nfGetVectorsOnSrf's normal).
struct NBF_POINT {
  double uv[2];
  double point[3];
  double du[3];
  double dv[3];
  double normal[3];
};

/// Fills *out at uv. Reported under "st_CalcNbfPoint". Status: 0; 1 a null
/// argument ("NULL input") or nfSfVect failed; 2 nfGetVectorsOnSrf.
int st_CalcNbfPoint(const double tols[2], const NF_SURFACE* surface, const double uv[2],
                    NBF_POINT* out);
