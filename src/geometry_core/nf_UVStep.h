// The parameter step (du, dv) that moves a surface point by a spatial vector
// as far as the tangent plane at the point allows.
#pragma once

#include <cstdint>

/// Solves du·Su + dv·Sv = D in the tangent plane (the normal part of D is
/// ignored). Where one derivative is shorter than the coincident tolerance
/// (a pole) the step runs along the other, when allowed. Status: 0; -1 no
/// step (the normal shorter than the knot tolerance, or a degenerate direction
/// not allowed), nothing reported; 1 both derivatives degenerate.
int nfUVStep2(const double D[3], const double Su[3], const double Sv[3], int32_t allowU,
              int32_t allowV, double* du, double* dv);
/// nfUVStep2 with both directions allowed.
int nfUVStep2(const double D[3], const double Su[3], const double Sv[3], double* du, double* dv);

/// nfUVStep2 with both directions allowed, du and dv clamped to [-1, 1].
/// Status: 0; 1 a null output; 11 nfUVStep2 gave no step.
int nfUVStep(const double D[3], const double Su[3], const double Sv[3], double* du, double* dv);
