// Small measuring routines of the surface/curve intersection and of the
// tracing of curves on surfaces: chord lengths, boundary parameters that keep
// clear of a degenerate boundary, point data and coincidence of two points.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// The part of an intersection point record these routines write.
struct IT_SFCV_POINT {
  double t;       // curve parameter
  double pnt[3];  // curve point
  double u;
  double v;
  double dist;    // between the curve point and the surface point
};

/// Chord length of the curve over [t0, t1], or (curve null) of the surface's
/// iso line: direction 1 keeps u at fixed and runs v, 0 keeps v and runs u.
/// A span gets mord - 1 chords when t0 and t1 lie fewer than mord - 1 spans
/// apart, else one. Status: 0 (also 0 with length 0 for t1 - t0 below the
/// underflow tolerance); 1 null length; the span search's or evaluation's code.
int st_GetCurveLength(const double tol[2], double t0, double t1, const NW_CURVE* curve,
                      int32_t direction, double fixed, const NF_SURFACE* surface, double* length);

/// |P0 - P1| + |P1 - P2| over the start, middle and end of range along the
/// boundary line: direction 0 is u = fixed (the line runs in v), 1 is v = fixed.
/// Status: 0; 1 a null argument; 10 nfSfVect.
int st_CalculateBoundaryLength(const NF_SURFACE* surface, int32_t direction, double fixed,
                               const double range[2], double* length);

/// A parameter near the side (0 start, 1 end) of direction dir of the box
/// (u start, v start, u end, v end) whose boundary line is at least target
/// long, moved inwards at least enough to keep tol[0] clear of a degenerate
/// boundary; tol[1] is the ratio tolerance. Status: 0; 1 a null argument;
/// 10, 11 nfSfVect; 15 st_CalculateBoundaryLength.
int st_CalcBoundaryParamAvoidingDegen(const double tol[2], double target,
                                      const NF_SURFACE* surface, const double box[4],
                                      int32_t dir, int32_t side, double* param);

/// The record of the curve point at t against the surface at (u, v); with
/// project set the curve point is projected onto the surface from (u, v).
/// Status: 0; 1 a null argument; 10 nwGtPtVc; 11 nfSfPrp1 or nfSfVect.
int st_CalcPointDataFromUV2(const double tol[2], NF_SURFACE* surface, const double uv[2],
                            const NW_CURVE* curve, double t, int32_t project, IT_SFCV_POINT* out);

/// *coincident := 1 when the two records are one point: near each other, on
/// the curve between them and on the surface between them (tol[0]).
/// Status: 0; 1 nwGtPtVc (or a null argument); 2, 3, 4 nfSfVect.
int st_IsIntPntCoincident(const double tol[2], const NW_CURVE* curve, const NF_SURFACE* surface,
                          const IT_SFCV_POINT* a, const IT_SFCV_POINT* b, int32_t* coincident);
