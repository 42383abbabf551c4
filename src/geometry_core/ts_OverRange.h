// Widening of a parameter range so that it takes in a value, shared by the
// geometry modules that grow boxes and limits one value at a time.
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
