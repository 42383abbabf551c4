// The seven tolerances of the geometry core, held per thread: the setters that
// keep them consistent and the getters that every comparison reads.
#pragma once

#include <cstdint>

/// Sets the calling thread's tolerances from tol = {coincident, underflow} and
/// the fitting tolerance: parameter = min(underflow × 100000, 1e-7), knot =
/// underflow, pole = seam = fitting. Status: 0; 1 coincident < 1e-7 (or tol
/// null); 2 underflow > coincident²; 3 fitting < coincident. A failure changes nothing.
int nfSetTol(const double tol[2], double fitTol);

/// Status: 0; 1 the value is below the fitting tolerance (nothing stored).
int nfSetPoleTol(double poleTol);
int nfSetSeamTol(double seamTol);
/// Status: 0; 1 out null.
int nfGetPoleTol(double* out);
int nfGetSeamTol(double* out);

// The calling thread's tolerances; 0 until nfSetTol runs on that thread.
double nhGetCoincidentTol();
double nhGetUnderflowTol();
double nhGetFitTol();
/// Parameter values closer than this are one value: the underflow-scale
/// tolerance (the fifth of the seven).
double nhGetParamTol();
/// Two knots closer than this are one: min(underflow × 100000, 1e-7) (the fourth).
double nhGetKnotTol();
/// The fourth tolerance under the name the parameter-curve routines use: a
/// caller's tolerance given by its index 3 reads this one.
double nhGetSmallTol();
double nhGetPoleTol();
double nhGetSeamTol();
