// Reduction of a knot vector to its distinct values, so that a curve can be
// sampled once per knot span.
#pragma once

#include <cstdint>

/// Replaces *plCount knots in *ppdKnots (a ts_calloc block, owned by the
/// caller) by their distinct values: a knot is kept when it exceeds the last
/// kept one by more than 1e-8, or, when the whole range is below that, by more
/// than the thread's underflow tolerance. The old block is freed with ts_free.
/// Status: 0; 1 fewer than two knots (or a null argument); 2 no memory; 7 the
/// whole range is below both tolerances (nothing changed).
int gr_ReSetKnot(int32_t* plCount, double** ppdKnots);
