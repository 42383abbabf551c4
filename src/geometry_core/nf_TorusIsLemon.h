// Which part of a self-intersecting torus a torus form uses: the inner stretch
// of the tube (a lemon), the outer one (an apple), or both.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"

/// Lemon code: 0 ring torus (major radius above minor radius); 1 the tube arc
/// from bottom to top lies on the inner stretch between the two axis
/// crossings; 2 any other arc, or only the outer stretch when bDistinguish is
/// set; 3 (only with bDistinguish) the arc covers both stretches or is a full
/// circle. Angles widen by tol[0] / minor radius.
/// Status: 0; 1 "NULL pointer" (tolerances or output).
int st_TorusIsLemon(const double tol[2], double dMajor, double dMinor, double dBottom, double dTop,
                    int32_t bDistinguish, int32_t* piCode);
/// st_TorusIsLemon on the form's radii and tube angles, without the distinction.
/// Status: 0; 1 "NULL pointer"; 11 "st_TorusIsLemon" (reported as nfTorusIsLemon2).
int nfTorusIsLemon(const double tol[2], const NF_TORUS* torus, int32_t* piCode);
/// The same with the distinction flag.
int nfTorusIsLemon2(const double tol[2], const NF_TORUS* torus, int32_t bDistinguish, int32_t* piCode);
