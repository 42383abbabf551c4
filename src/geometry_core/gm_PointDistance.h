// The distance of two points as the geometry helpers take it: a missing point
// counts as distance 0 rather than as an error.
#pragma once

/// |a - b|; 0 when either pointer is null.
double gm_CalcPointDistance(const double a[3], const double b[3]);
