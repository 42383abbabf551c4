// Real roots of a polynomial of degree three or less in closed form; the plane
// and axis fits take the eigenvalues of a scatter matrix from it.
#pragma once

#include <cstdint>

/// Roots of c[0]·x³ + c[1]·x² + c[2]·x + c[3] = 0. A leading coefficient
/// within tol of 0 drops the degree; roots closer than tol are merged. *count
/// gets the number of distinct real roots (0 to 3), ascending in roots[0 ..
/// count - 1]. A cubic keeps all three of its roots in the array even when some
/// merged, and one with a single real root repeats it in all three entries.
/// Returns 0 and pushes nothing (a null argument leaves everything untouched).
int vmSolEqu3(double tol, const double c[4], int32_t* count, double roots[3]);
