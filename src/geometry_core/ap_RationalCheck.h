// Whether a curve or a surface is rational, per parameter direction, by its
// weights or by the analytic kind of a surface; and the sample points along a pole.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// A flag is 1 when some weight differs from 1 by more than the tolerance, else
// 0. tol is the pair {coincident, underflow}; the surface checks use the
// underflow value. Each failure pushes (own name, code, message); the flags
// are written only on success. The iso curves a check makes are freed on every path.

/// Status: 0; 1 null curve; 2 null flag.
int ap_CheckRatCrv(double tol, const NW_CURVE* curve, int32_t* flag);

/// Over all control points of the surface. Status: 0; 1 null surface; 2 null flag.
int ap_CheckRatGeneral(double tol, const NF_SURFACE* surface, int32_t* flag);

/// Surface of revolution, by its rotation parameter: -1 both flags from the
/// weights; 0 u rational (the circles) and v from the profile, the iso curve at
/// the start of u; 1 the same with u and v exchanged. The profile is extracted
/// with the surface's attached work area (nfNbsUvv), hence the non-const
/// surface. Status: 0; 1 null surface (or tol); 2 a null flag; 3, 5 nfNbsUvv
/// (rotation 0, 1); 4, 6 ap_CheckRatCrv; 7 another rotation value;
/// 11 ap_CheckRatGeneral.
int ap_CheckRatRvl(const double tol[2], NF_SURFACE* surface, int32_t* uflag, int32_t* vflag);

/// Tabulated cylinder: as ap_CheckRatRvl, with the straight sweep direction
/// not rational; 8 in place of 11.
int ap_CheckRatTcl(const double tol[2], NF_SURFACE* surface, int32_t* uflag, int32_t* vflag);

/// *count := 3 when (u, v) lies within the parameter tolerance of a boundary
/// that the surface's pole flags name (u first, then v), with the three sample
/// points at 10 %, 50 % and 90 % along the pole (from its far end) in us and vs;
/// else 0 and the arrays untouched. Status: 0; 1 a null argument.
int ap_CheckPntOnPole(const NF_SURFACE* surface, double u, double v, int32_t* count,
                      double us[3], double vs[3]);
