// The polynomial (power-basis) form of a NURBS surface: one tensor-product
// polynomial patch per pair of non-empty knot spans, for the fast evaluator.
#pragma once

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Surface.h"

/// *out := a new form owned by the caller (null first, null on failure).
/// Patches cover the spans of the parameter range [knot[order - 1],
/// knot[count]] that have positive length, patch (i, j) at i + j·useg; each
/// holds A[r][c] with S(s, t) = Σ A[r][c]·s^(udeg - r)·t^(vdeg - c) in the
/// homogeneous coordinates, s and t local in [0, 1]. The form is rational when
/// either rational flag is 1, not when both are 0, and otherwise when some
/// weight is not exactly 1. The knots are taken for writing, so an armed
/// tracker reports once. Status: 0; 1 surface or out null; 2 an order above 25;
/// 3 to 13 no memory ("memory allocation error"); 14 nfAlcSfP (also no span of
/// positive length); 31, 32 u, v knots decreasing; 33 counts invalid ("unknown error").
int nfXfnfPl(NF_SURFACE* surface, NF_PLSURF** out);
