// Reading the calling thread's tolerance pair and fitting tolerance in one call,
// as the callers that change the tolerances for their own work keep them first.
#pragma once

/// tol := {coincident, underflow} and *fitTol := the fitting tolerance, each
/// only when its pointer is not null. Always 0.
int nfGetTol(double tol[2], double* fitTol);
