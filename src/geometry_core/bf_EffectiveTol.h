// The length floor of the basic math: every length test of the bf functions
// compares with max(tol, kBfMinLength), so a zero or tiny tol never divides by ~0.
#pragma once

/// Model-length floor below which no vector is unitised; far below any modelling
/// tolerance yet well above the length of a vector whose squares underflow.
inline constexpr double kBfMinLength = 1e-15;

/// The effective length tolerance of the bf functions (a NaN tol gives the floor).
inline constexpr double bfEffTol(double tol) { return tol > kBfMinLength ? tol : kBfMinLength; }
