// New NURBS surfaces of the same shape: one direction raised in order by one,
// or the directions exchanged and/or reversed.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

// tols = {point-coincident, underflow}. The input surface is never changed;
// *out must be null on entry, receives a new record owned by the caller on
// success and stays null on failure. The new record's type, closed, pole and
// rational flags are -1 and it has no cached data. Failures push (own name,
// code, message).

/// Raises the order of direction dir (0 u, otherwise v) by one, row by row
/// (u) or column by column (v) with nwDu1Nbs; that direction must be made of
/// Bezier segments (inner knots of multiplicity order - 1).
/// Status: 0; 1 surface null; 2 out null or *out not null; 3 nfAlcNbf;
/// 4 nwAlcNbs2; 5 nwDu1Nbs (also a direction not of Bezier form).
int nfDu1Nbf(const double tols[2], int32_t dir, const NF_SURFACE* surface, NF_SURFACE** out);

/// Change of parametrisation by type: 0 plain copy; 1 u and v exchanged;
/// 2 exchanged, new u reversed; 3 u reversed; 4 u and v reversed;
/// 5 exchanged, both reversed; 6 exchanged, new v reversed; 7 v reversed.
/// A reversed direction gets knots 1 - t read backwards (a range [a, b]
/// becomes [1 - b, 1 - a]). tols is not read.
/// Status: 0; 1 surface null; 2 out null or *out not null; 3 nfCpyNbf;
/// 4 type outside 0 .. 7; 5 no work memory; 6 nfStNURB.
int nfCgUvNf(const double tols[2], int32_t type, const NF_SURFACE* surface, NF_SURFACE** out);
