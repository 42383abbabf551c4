// The 4 × 4 scaling matrix of the basic math: unit conversions and transform
// builders scale points about the origin with it.
#pragma once

/// matrix := diag(factors[0], factors[1], factors[2], 1), row-major.
/// Status: 0; 1 factors or matrix null.
int bfAfnScl(const double factors[3], double matrix[16]);
