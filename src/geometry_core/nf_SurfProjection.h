// The entries of the projection of a point onto a NURBS surface near a start
// (u, v): with the surface's caches kept (nfSfPrp1…) or left untouched (nfcSfPrp1_3).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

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
