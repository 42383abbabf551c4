// Status flags of curve and surface records computed on demand and cached on the
// record, parameter steps matching the coincidence tolerance, and polynomial forms.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// tols = {point-coincident εp, underflow εu}. A flag of -1 is unknown; each
// function computes a flag only while it is unknown and stores it as a tracked
// write, so later queries are field reads. On failure no flag changes; one
// entry (own name, code, message) is pushed and the code returned.

/// Curve closed flag: closed when the end points lie within closeTol, the
/// length exceeds εu and the gap is at most half the length.
/// Status: 0; 1 null curve ("No input NURBS curve ?"); 2, 3 evaluating the
/// start, end point failed; 4 nwLenNbs2; 5 nwLenNbs.
int nwStClsF(const double tols[2], double closeTol, NW_CURVE* curve);
/// The same with the pair's coincident tolerance as closing distance.
int nwStClsF(const double tols[2], NW_CURVE* curve);

/// Curve rational flag: 1 when some weight differs from 1 by more than εu; the
/// control points are then rewritten into the layout of the decided flag.
/// Status: 0; 1 null curve; 2 nwMdDmRtCp failed (flag and points unchanged).
int nwStRatF(const double tols[2], NW_CURVE* curve);

/// Surface closed flags, each 0 open, 1 closed with a kink at the seam (or
/// too few points to tell), 2 closed and tangent-continuous.
/// Status: 0; 1 null surface; 3 to 10 a weight below εu in the tangent test
/// ("zero weight."); 11 evaluating the degeneracy test failed ("unknown error").
int nfStClsF(const double tols[2], NF_SURFACE* surface);

/// Surface rational flags by the analytic type: a plane is not rational; a
/// cylinder or cone is rational in the direction its rotation parameter names
/// (undecided: by its orders 2 × 3, else by the weights); a revolution and a
/// tabulated cylinder by ap_CheckRatRvl and ap_CheckRatTcl; every other type by
/// the weights (ap_CheckRatGeneral at εu). Both flags are computed unless both
/// are known. Status: 0; 1 null surface; 3 ap_CheckRatGeneral; 4 cylinder, 5
/// cone (rotation flag illegal or the weight check failed); 6 ap_CheckRatRvl;
/// 7 ap_CheckRatTcl. Codes 3 to 7 say "unknown error" above the cause.
int nfStRatF(const double tols[2], NF_SURFACE* surface);

/// Surface pole flags (0 none, 1 start, 2 end, 3 both) of the directions still
/// undetermined, by st_GetPoleFlag. Status: 0; 1 null surface ("nfsurf ==
/// NULL"); 11 st_GetPoleFlag failed.
int nfStPolF(const double tols[2], NF_SURFACE* surface);

/// nfStClsF, nfStPolF and nfStRatF in this order, stopping at the first
/// failure. Status: 0; 1 null surface; 2, 3, 4 the step that failed.
int nfStAllF(const double tols[2], NF_SURFACE* surface);

/// *eps := the parameter step in the span of t that moves the curve point
/// about εp (at least εu). Status: 0; 1 nwGetIs failed (or tols, eps null);
/// 2 to 5 evaluating one of the four span points failed.
int nwStEPST(const double tols[2], double t, const NW_CURVE* curve, double* eps);

/// The same per surface direction: reqflg 0 both, 1 u only, 2 v only.
/// Status: 0; 1 epsu null while u is asked; 2 epsv null while v is asked;
/// 3 null surface (or tols); 4 reqflg above 2; 5 nfGetIs failed; 6 to 8 and
/// 13 to 15 evaluating a u or v sample point failed.
int nfStEPSU(const double tols[2], int32_t reqflg, double u, double v, const NF_SURFACE* surface,
             double* epsu, double* epsv);

/// Parameter tolerances of a whole surface: the calling thread's coincidence
/// tolerance divided by the largest first derivative over nine sample points,
/// at least the thread's knot tolerance (dKnotTol). Both outputs are written only on success.
/// Status: 0; 1 null surface (or output); 2 nfSfVect failed; 3 "Surface
/// degenerate in u."; 4 "Surface degenerate in v.".
int nfParTol(const NF_SURFACE* surface, double* utol, double* vtol);

/// Builds and attaches the curve's polynomial form.
/// Status: 0; 1 null curve; 3 nwXcnfPl failed; 11 a form is attached already.
int nwStPlcv(NW_CURVE* curve);

/// Builds the surface's polynomial form (nfXfnfPl) and attaches it.
/// Status: 0; 1 null surface; 3 nfXfnfPl failed; 4 no form came back (after
/// the entry ("nfStPlsf", 11, "poly. surf data does not exist")); 11 a form
/// is attached already ("poly. surf data already exist").
int nfStPlsf(NF_SURFACE* surface);

/// 0 when the surface has its polynomial form; reported under "nfStPlsf".
/// Status: 0; 1 null surface; 11 no form ("poly. surf data does not exist").
int nfChkPlsf(const NF_SURFACE* surface);

// Hooks of the data-model wrappers round a record's modification tracker. The
// record must exist; nothing is checked. The modified flag is the tracker's
// notified byte: true once a change was reported (or none is wanted), false to
// arm the next report.

/// Stores the curve's modified flag (true for nonzero) and returns it.
bool nwSetModifiedFlag(NW_CURVE* curve, int32_t value);
/// Stores the owner that the modification callback receives.
void nwSetModifyOwner(NW_CURVE* curve, void* owner);
/// Stores the surface's modified flag (true for nonzero) and returns it.
bool nfSetModifiedFlag(NF_SURFACE* surface, int32_t value);
void nfSetModifyOwner(NF_SURFACE* surface, void* owner);
