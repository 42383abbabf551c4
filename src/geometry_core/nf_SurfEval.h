// Point and first partial derivatives of a NURBS surface at (u, v): from its
// polynomial patches when attached (Horner, two lanes), else by de Boor.
#pragma once

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nf_Surface.h"

// tol is the pair {coincident, underflow}; z below is the underflow value.
// Request flags of the surface entries: 0 point, 1 also ∂S/∂u, 2 also ∂S/∂v,
// 3 both. Request flags of the polynomial evaluator: 0 point, 1 also both first
// derivatives, 2 also the twist ∂²S/∂u∂v. Evaluation never builds or drops the
// polynomial form and allocates nothing. Every failure pushes (own name, code,
// message) after the entries of the routines it called.

/// Point and the derivatives reqflg asks for; null outputs are skipped. A
/// periodic direction (closed flag 2) wraps a parameter outside its range by
/// whole periods first. Status: 0; 1 the polynomial road failed ("nfGtPtVP");
/// 2 the de Boor road failed ("ap_GtPtVc").
int nfGtPtVc(const double tol[2], int reqflg, double u, double v, const NF_SURFACE* surface,
             double pnt[3], double du[3], double dv[3]);

/// nfGtPtVc with the calling thread's tolerances (no periodic wrap on the
/// polynomial road). Null outputs are skipped. Status: 0; 1 null surface;
/// 2 reqflg outside 0..3; 4 nfGtPtVc failed; 10 nfSfPVc2 failed.
int nfSfVect(const NF_SURFACE* surface, double u, double v, int reqflg, double pnt[3], double du[3],
             double dv[3]);

/// One polynomial patch evaluation; all four outputs are required and zeroed
/// once the checks pass. A parameter outside the patches by at most z is moved
/// onto them. Status: 0; 1 null form, tol or output; 2 reqflg outside 0..2;
/// 3, 4 u, v degree outside 0..24; 5, 6 no u, v patch; 7, 8 u, v out of range;
/// 9 a rational flag not 0 or 1; 10, 11 patch shorter than z in u, v;
/// 31 the weight at (u, v) is below z.
int nfGtPtVP(const double tol[2], const NF_PLSURF* form, double u, double v, int reqflg,
             double pnt[3], double du[3], double dv[3], double twist[3]);

/// nfGtPtVP with the calling thread's tolerances. Status: 0; 1 nfGtPtVP failed.
int nfSfPVc2(const NF_PLSURF* form, double u, double v, int reqflg, double pnt[3], double du[3],
             double dv[3], double twist[3]);

/// *out := x moved onto [lo, hi] when it lies outside by at most tol.
/// Status: 0; 1 x below lo - tol ("input is too small"); 2 x above hi + tol
/// ("input is too large"); 3 out null.
int st_ValidateParameter(double tol, double x, double lo, double hi, double* out);

/// Prepares the surface's polynomial form (ac_PrepareNbfPolynomial), then
/// evaluates as gnc_sfvect in clamp mode 1 with the underflow tolerance as
/// clamp tolerance; when the preparation fails, by nfGtPtVc alone. Outputs are
/// optional. Status: 0; the code of the failed evaluation ("nfGtPtVc").
int gn_sfvect2(const double tol[2], int reqflg, double u, double v, NF_SURFACE* surface,
               double pnt[3], double du[3], double dv[3]);
/// The same with the caller's clamp mode and clamp tolerance.
int gn_sfvect2(const double tol[2], int reqflg, int clampMode, double clampTol, double u, double v,
               NF_SURFACE* surface, double pnt[3], double du[3], double dv[3]);

/// nfSfVect, retried with the parameters clamped onto the range (clampMode 0:
/// always; otherwise only when outside by less than clampTol), then nfGtPtVc.
/// Outputs are optional. Status: 0; the code of the last nfGtPtVc otherwise.
int gnc_sfvect(const double tol[2], int reqflg, int clampMode, double clampTol, double u, double v,
               const NF_SURFACE* surface, double pnt[3], double du[3], double dv[3]);
