// Grids of surface points at given parameters, patch by patch from the
// polynomial form (ordinary evaluation when it is missing), and the start
// point of a one-patch search among nine samples of the patch.
#pragma once

#include <cstdint>

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Surface.h"

// Grids: u values (nu) and v values (nv); the output holds nu·nv homogeneous
// quadruples (x, y, z, w), point (i, j) at i·nv + j; w is 1 for a
// non-rational form and for the fall-back evaluation. The underflow
// tolerance tol[1] is the parameter slack.

/// One patch (iu, iv) of the surface's polynomial form; every value must lie
/// in it within the slack. Status: 0; 1 null pointer; -1 no polynomial form
/// and no fall-back; 3, 4 patch index out of range; 10 the fall-back failed;
/// 11, 14 patch too small in u, v; 12, 15 values outside the patch;
/// 13, 16 degree outside 1..24 in u, v.
int nfGenerateSamplePointInPatch2(const double tol[2], const NF_SURFACE* surface, int32_t fallback,
                                  int32_t iu, int32_t nu, const double* u, int32_t iv, int32_t nv,
                                  const double* v, double* out);

/// A grid whose sorted values may spread over several patches; work holds at
/// least nu·nv quadruples. Status: 0; 1 null pointer or empty list; -1 and 10
/// as above; 2, 4 a value outside all patch columns, rows; 11 a patch block.
int nfGenerateSamplePointInSurf(const double tol[2], int32_t fallback, const NF_SURFACE* surface,
                                int32_t nu, const double* u, int32_t nv, const double* v,
                                double* work, double* out);

/// The same grid by nfGtPtVc, w = 1. Status: 0; 1 null pointer; 2 a count
/// below 1; 3 an extent below the slack; 21 nfGtPtVc.
int st_GenerateSamplePointInPatchWithoutPolynomial(const double tol[2], const NF_SURFACE* surface,
                                                   int32_t nu, const double* u, int32_t nv,
                                                   const double* v, double* out);

/// One patch on a grid of local parameters s, t in [0, 1] by Horner's rule.
void st_EvalPolynomialPatchGrid(const NF_PATCH* patch, int32_t rational, int32_t ncoef,
                                int32_t nuc, int32_t nvc, int32_t nu, const double* s, int32_t nv,
                                const double* t, double* out);

/// *index := the first patch column (direction 0) or row (1) whose range holds
/// x: begin - slack < x < end + slack. Status: 0; 1 null pointer or bad
/// direction; 3 none holds it ("input param out of all patches").
int nfGetPatchIndexFromParam(const double tol[2], int32_t direction, const NF_PLSURF* form,
                             double x, int32_t* index);

/// The sample nearest to P among nine of the knot span patch (i, j) (at the
/// quarters of each span); without P the first sample with distance 0. Only
/// samples nearer than 1e6 count: with none, u = v = 0, distance 1e6 and the
/// point (0, 0, 0). Outputs may be null. Status: 0; 2 null surface; 3, 4 span
/// index out of range; 8 patch degenerated; 9 the patch search; 10 the grid;
/// 11 zero weight.
int nfPchStPt(const NF_SURFACE* surface, const double P[3], int32_t i, int32_t j, double pnt[3],
              double* u, double* v, double* dist);
