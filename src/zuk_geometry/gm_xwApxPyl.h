// Polyline approximation of NURBS curves: an order-2 curve whose vertices stay
// within a distance tolerance of the curve, refined span by span.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

// adTol is the geometry core's tolerance triple; adTol[1] is the length below
// which a span, a chord or a polyline counts as degenerate and two vertices
// merge. Each knot span starts as its chord; the farthest curve point beyond
// the tolerance is inserted until all sampled points are close enough. The
// result's knots follow the chord lengths over [0, 1]. An order-2 curve comes
// back as a copy. *ppzOut receives a new curve the caller frees (nwFreNbs).
// Status: 0; 1 "NULL Input"; 2 nwGetInt; 3 nwCpyNbs; 4 no memory; 8 nwGetDbl;
// 9 a curve point; 10 st_ChkDst2D; 11 st_ChkDst; 12 SetAns; 13 CrtKnt; 14 the
// result record; 20 st_LimitUVRange; -1 a span needs more than nMaxDiv
// divisions, -2 more than (nMaxDiv + 1) * (control points) vertices in all
// ("Over Maximum Division"); 99 a caught exception.

/// 3D approximation within dTol, 10000 divisions per span.
int gm_xwApxPyl(const double adTol[3], double dTol, const NW_CURVE* pzCurve, NW_CURVE** ppzOut);

/// 3D approximation within dTol and nMaxDiv divisions per span. A span over
/// the limit with bForce set gives the curve sampled instead (10 points per
/// span and order, 30 when rational; no vertex merged). Status: 0; 11
/// "st_xwApxPyl" for any other failure (division limits included); 21 the
/// sampled fall-back failed.
int gm_xwApxPyl2(const double adTol[3], double dTol, const NW_CURVE* pzCurve, int32_t nMaxDiv, int32_t bForce,
                 NW_CURVE** ppzOut);

/// Approximation of a curve in the parameter space of pzSurface: with
/// iCheck3D 0 dTol is a parameter-space distance; otherwise dTol3D is the 3D
/// distance on the surface that decides (dTol unused). With a surface the
/// vertices are clamped into its parameter range.
int gm_xwApxPyl2D(const double adTol[3], double dTol, int32_t iCheck3D, double dTol3D, NF_SURFACE* pzSurface,
                  const NW_CURVE* pzUvCurve, int32_t nMaxDiv, NW_CURVE** ppzOut);
