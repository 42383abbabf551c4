// The entries of the projection of a point onto a NURBS surface: the global
// search (nfSfPrp0…) and the one near a start (u, v) (nfSfPrp1…), with the
// surface's caches kept or left untouched (nfc…).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nf_WorkSurface.h"

// Results: 0; -1 the iteration stopped on its limit (every output written and
// usable, nothing reported); a positive code after erPush under the entry's
// name. Every output may be null. Boundary code: 0 inside, 1 u = 0, 2 u = 1,
// 3 v = 0, 4 v = 1. Degeneracy class: 1 both tangents usable, 2 Su short, 3 Sv
// short, 4 both. A derivative record is S, Su, Sv, Suu, Svv, Suv. Knots must
// be normalised to [0, 1].

/// Projection of P from (u0, v0); what the work found (boundary curves, pole
/// flags) is kept in the surface on success. verify hands gradient data to the
/// step; startRecord, when given, is the derivative record at the start.
/// Status: 0; -1; 1 null surface; 2 to 5 the polynomial form of cached
/// boundary curve 1 to 4; 12 the transfer into the surface; 101 the local
/// projection (its own failure on the stack below).
int nfSfPrp1_3(NF_SURFACE* surface, const double P[3], double u0, double v0, int32_t verify,
               const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
               int32_t* boundary, int32_t* degeneracy, double record[6][3]);

/// nfSfPrp1_3 with verify set and no start record, degeneracy or record output.
int nfSfPrp1(NF_SURFACE* surface, const double P[3], double u0, double v0, double foot[3],
             double* u, double* v, double* dist, int32_t* boundary);

/// nfSfPrp1_3 with verify set; the start record is used only when startFlag is
/// set. Status: 1 startFlag set and no record ("illegal inputs"); else as nfSfPrp1_3.
int nfSfPrp1_2(NF_SURFACE* surface, const double P[3], double u0, double v0, int32_t startFlag,
               const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
               int32_t* boundary, int32_t* degeneracy, double record[6][3]);

/// As nfSfPrp1_3, leaving the surface exactly as it was. The iteration limit is
/// reported as a warning ("err in nfwSfPrp1_3()", code 0) and returns 0.
/// Status: 0; 1 null surface; the local projection's code when it failed
/// (pushed with "err in nfwSfPrp1_3()"; no output is written then).
int nfcSfPrp1_3(const NF_SURFACE* surface, const double P[3], double u0, double v0,
                int32_t verify, const double startRecord[6][3], double foot[3], double* u,
                double* v, double* dist, int32_t* boundary, int32_t* degeneracy,
                double record[6][3]);
/// The short form: verify set, no start record, no degeneracy or record output.
int nfcSfPrp1_3(const NF_SURFACE* surface, const double P[3], double u0, double v0,
                double foot[3], double* u, double* v, double* dist, int32_t* boundary);

/// The foot point of P nearest on the whole surface: an analytic form answers
/// in closed form when it can; otherwise the rough nearest point (the mesh's,
/// or the sampling search's under the old-projection selector) is refined by
/// the local projection, a foot beyond a centre of curvature is retried from
/// the knot lines, and seam and pole images are tried; the rough point wins
/// when the refinement ended farther away (boundary code 0 then). Failures
/// report under "nfwSfPrp0". Status: 0; -1; 1 null surface; 2, 3 u, v knots
/// not normalised; 4 the rough search; 5 the local projection; 6 the seam and
/// pole images; 11 null work; 99 an exception (reported under "nfwSfPrp0_sub").
int nfwSfPrp0(NF_WORK_SURF* work, const double P[3], double foot[3], double* u, double* v,
              double* dist, int32_t* boundary);

/// *beyond := 1 when P lies beyond a centre of curvature of the surface at uv
/// seen from its foot S at distance d (then S is no local minimum of the
/// distance); 0 when d is below the underflow tolerance tol[1]. Nothing is
/// reported here. Status: 0; 1 nfCurvat2 (a singular point too); 2 P - S too short.
int st_IsBeyondCurvatureCentre(const double tol[2], const NF_SURFACE* surface, const double uv[2],
                               const double S[3], const double P[3], double d, int32_t* beyond);

/// A nearer foot than S, projected from the point nearest to P among the knot
/// values on the iso lines through (u, v) (every output required).
/// Status: 0 found; 1 nfGetInt; -1 no candidate; -2 the projection failed;
/// -3 not nearer than S.
int st_RetryFromKnotLines(const double P[3], NF_WORK_SURF* work, double u, double v,
                          const double S[3], double foot[3], double* uOut, double* vOut,
                          double* dist, int32_t* boundary);

/// nfwSfPrp0 on the surface, keeping what the work found: the rough mesh, the
/// rational flags, pole flags and boundary curves. Status: 0; -1; 1 nfwSfPrp0;
/// 2 the transfer; 52 the rational flags; 100 the rough mesh (reported as 0).
int nfSfPrp0(NF_SURFACE* surface, const double P[3], double foot[3], double* u, double* v,
             double* dist, int32_t* boundary);

/// nfwSfPrp0 leaving the surface exactly as it was. Status: 0; -1; 1.
int nfcSfPrp0(const NF_SURFACE* surface, const double P[3], double foot[3], double* u, double* v,
              double* dist, int32_t* boundary);
