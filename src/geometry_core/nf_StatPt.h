// The nearest point of a surface to a given point as a coarse answer: the
// start of the surface point projection, taken from the surface's rough mesh.
#pragma once

#include "geometry_core/nf_Surface.h"

// Outputs: the point (x, y, z), its (u, v) and its distance; each may be null.
// Failures push (own name, code, callee); an exception inside is pushed as
// (own name, 0, its message or "Unknown exception") and gives 99. -1 is passed
// on from the mesh query (a mesh without tree or triangle).

/// Mesh search that fills the surface's mesh slot when it is empty (unless
/// HOX_MESH_CACHE_OFF is set); a failed query empties the slot so that the next
/// call rebuilds it. Status: 0; -1; the callee's code; 99.
int nfStatPt_usingCache(NF_SURFACE* surface, const double q[3], double pnt[3], double* u,
                        double* v, double* dist);

/// Mesh search that uses the surface's mesh when the slot holds one and a
/// temporary mesh otherwise; the surface is never changed.
/// Status: 0; -1; the callee's code; 99.
int nfcStatPt_usingCache(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u,
                         double* v, double* dist);

/// One query on a temporary mesh of the surface, dropped afterwards.
/// Status: 0; -1; the callee's code; 99.
int st_nfcStatPtWithoutSavingCache(const NF_SURFACE* surface, const double q[3], double pnt[3],
                                   double* u, double* v, double* dist);

/// The sampling search: a grid that follows the knots (at most 59 values a
/// direction, never the range ends), refined twice around its nearest sample.
/// Reports under "nfStatPt". Status: 0; 1 null surface; 2 a direction without
/// a knot span; 3 to 6 no memory; 7 the sample grid; 8 no sample at a finite
/// distance; 11 a zero weight.
int nfcStatPt_legacy(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u,
                     double* v, double* dist);

/// nfcStatPt_legacy when the thread's old-projection selector is set, else
/// nfcStatPt_usingCache; the worker's status unchanged. The surface must be valid.
int nfcStatPt(const NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
              double* dist);

/// The guarded entry: decides undecided rational flags, then nfcStatPt_legacy
/// (selector set) or nfStatPt_usingCache. Status: 0; 1 null surface;
/// 51 nfStRatF; 11 the worker failed.
int nfStatPt(NF_SURFACE* surface, const double q[3], double pnt[3], double* u, double* v,
             double* dist);
