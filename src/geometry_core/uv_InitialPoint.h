// Start values for a projection onto a NURBS surface: up to two candidate
// parameter pairs for a 3D point, found by sampling the patches near it.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Candidates for the foot of point on surface. x is the search tolerance
/// (callers pass 50 × the coincident tolerance): only knot spans whose boxes
/// come within 10·x of the point are sampled, on grids refined round the best
/// sample. *count: 1 with the best candidate, 2 when another patch's best is
/// below four times it (the second outputs, which may be null, then hold it),
/// 0 when nothing came near: then with noFallback the result is -1, else the
/// surface's stationary-point search gives the first candidate and 0.
/// Status (pushed under "uvSrchIniPnt"): 0; -1; 1 null input or a tolerance
/// that is not a positive number; 2 null output; 11 st_InitWholeSurf;
/// 12 st_FindPointOnSurfaceRough; 15 nfStatPt; 16 internal error.
int uvSrchIniPnt2(const double tol[2], double x, const double point[3], NF_SURFACE* surface,
                  int32_t noFallback, int32_t* count, double firstPoint[3], double* firstU,
                  double* firstV, double* firstDist, double secondPoint[3], double* secondU,
                  double* secondV, double* secondDist);

/// uvSrchIniPnt2 with the thread's tolerances, x = 50 × the coincident
/// tolerance, the fallback on and the first candidate only.
/// Status: 0; 1 null argument ("NULL output"); 2 uvSrchIniPnt2 failed.
int uvSrchIniPnt(NF_SURFACE* surface, const double point[3], double foot[3], double* u, double* v,
                 double* dist);

/// The surface points of the grid u_i = uLo + i (uHi − uLo) / m, v_j = vLo +
/// j (vHi − vLo) / n into grid, i-major, four doubles each (x, y, z, 1): from
/// the polynomial patches when usePoly is not 0 and the surface has them,
/// else by de Boor. iu and iv name the knot span and are not read. grid holds
/// 4 (m + 1)(n + 1) doubles. Status: 0; 1 null argument or m, n below 1
/// ("calloc"); 11 an evaluation failed ("st_GenerateSamplePointInPatch").
int nfGenerateSamplePointInPatch(const NF_SURFACE* surface, int32_t usePoly, int32_t iu, double uLo,
                                 double uHi, int32_t m, int32_t iv, double vLo, double vHi,
                                 int32_t n, double* grid);
