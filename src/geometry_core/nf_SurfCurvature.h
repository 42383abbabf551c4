// Curvature of a NURBS surface at local parameters of one polynomial patch,
// from its first and second partial derivatives by the fundamental forms.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

// Sign convention: a curvature is positive when the normal section bends
// towards n = Su × Sv / |Su × Sv|. The underflow tolerance tol[1] is the zero
// threshold. Direction kind of the normal-curvature request: 1 dir holds the
// parameter increments (du, dv); 2 dir is a 3-D tangent vector; 3 the
// direction used is dir × n; 0 no normal curvature.

/// Unit normal, principal curvatures (kmin <= kmax), mean and Gaussian
/// curvature and, when kn is given and kind is not 0, the normal curvature in
/// the requested direction, at local (st[0], st[1]) of patch (patch[0],
/// patch[1]) of the polynomial form (prepared first; a failure to prepare it
/// is cleared). Every output may be null; none is written on failure.
/// Status: 0; -1 a singular point (a vanishing Su or Sv, or Su × Sv), no
/// report; 1 null surface or tol; 11 nfSfDiffPatch; 21 an invalid kind.
/// The same at (uv[0], uv[1]) of the surface (reported as "nfCurvat3").
/// Status: 0; -1 a singular point, no report; 1 nfSfDiff; 2 an invalid kind.
int nfCurvat2(const double tol[2], const NF_SURFACE* surface, const double uv[2], int32_t kind,
              const double dir[3], double normal[3], double* kmin, double* kmax, double* H,
              double* K, double* kn);

int nfPatchCurvat(const double tol[2], NF_SURFACE* surface, const int32_t patch[2],
                  const double st[2], int32_t kind, const double dir[3], double normal[3],
                  double* kmin, double* kmax, double* H, double* K, double* kn);

/// The principal curvatures at (u, v) under the thread's tolerances; both
/// outputs are 0 first and may be null. Status: 0; 1 null surface; 2 nfSfDiff;
/// 3 singular point ("sigular point on surface."); 4 a degenerate first
/// fundamental form; 5 curvatures not real beyond the knot tolerance.
int nfCurvat(const NF_SURFACE* surface, double u, double v, double* kmax, double* kmin);
