// Widening of a parameter range so that it takes in a value, and the turning
// sense of three vectors, shared by the kernel's geometry modules.
#pragma once

#include <cstdint>

/// Grows [a, b] to take in v when v lies outside it by more than tol: the
/// outputs become (v, b) with flag 1 below, (a, v) with flag 2 above; a value
/// within [a - tol, b + tol] leaves the outputs untouched with flag 0.
/// The outputs may alias a and b's storage.
/// Status: 0; 1 "Unsuitable Range" (pushed) when a - tol > b + tol, or
/// "NULL pointer" for a null output.
int ts_OverRange(double tol, double v, double a, double b, double* pdLow, double* pdHigh, int32_t* piFlag);

/// Kernel twin of ts_OverRange; callers report its failures under this name.
int ax_OverRange(double tol, double v, double a, double b, double* pdLow, double* pdHigh, int32_t* piFlag);

/// The turning sense of a, b, c from s = a · (b × c): *out = 1 (clockwise) for
/// s < 0, -1 (counter-clockwise) for s > 0. No tolerance: only an exact zero
/// has no sense. Status: 0; 1 s = 0 ("zero rotation", pushed; out unchanged)
/// or a null argument ("NULL pointer").
int ts_CWorCCWV(const double a[3], const double b[3], const double c[3], int32_t* out);

/// Kernel twin of ts_CWorCCWV; callers report its failures under this name.
int ax_CWorCCWV(const double a[3], const double b[3], const double c[3], int32_t* out);
