// Single UV curves after the loop calculation: whether consecutive curves meet
// in the parameter plane, and the rebuilding of curves left without geometry.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// *pbCoincident := 1 when uv1 and uv2 are closer than adTol[1], or their
/// surface points (adPnt: both given, or null to evaluate) and the point at
/// their UV midpoint lie within dTol of each other. Status: 0; 1, 2, 3 the
/// evaluations.
int st_IsCoincidentUv(const double adTol[3], double dTol, NF_SURFACE* pzSurf, const double adUv1[2],
                      const double adUv2[2], const double adPnt[2][3], int* pbCoincident);

/// *pbLarge := 1 when uv1 and uv2 lie more than half the surface's range apart
/// in u or in v. Status: 0; 11 the range.
int st_IsLargeGapInUvc(const NF_SURFACE* pzSurf, const double adUv1[2], const double adUv2[2], int* pbLarge);

/// Whether pzUvc starts where its predecessor in the loop ends. With
/// bCheckLarge a gap of half the range is no connection (*pbLargeGap 1).
/// Status: 0; 1 surface; 11 previous curve; 12, 13 UV values; 14, 15 the tests;
/// 99.
int st_IsUvcConnectedWithPreviousUvc(const double adTol[3], double dTol, _AX_UVCRV* pzUvc, int bCheckLarge,
                                     int* pbConnected, int* pbLargeGap);

/// The start and end pzUvc should have: its predecessor's end and its
/// successor's start, swapped for direction -1; aiFlags (optional) := their
/// boundary flags. Status: 0; 2001 "Failed to create UV curve"; a getter's code.
int st_GetStartEndOfUvFromLoop(_AX_UVCRV* pzUvc, double adStart[2], double adEnd[2], int aiFlags[2]);

/// A 2D curve for pzUvc from adStart to adEnd: a straight line for an edge
/// curve shorter than adTol[0]. Status: 0; 1 edge; 2 edge curve; 3 length;
/// 4 nwStNURB2; 11 a longer edge (its curve on a piece of the surface is not
/// offered here yet).
int st_GetUvCurveFromStartEndCod(const double adTol[3], _AX_UVCRV* pzUvc, const double adStart[2],
                                 const double adEnd[2], NW_CURVE** ppzResult);

/// Rebuilds every UV curve of pzLoop without precise 2D curve that is not
/// degenerate and whose neighbours are not on an undecided seam (5, 6), from
/// its neighbours' ends; *pbChanged := 1 when one got geometry. A curve that
/// cannot be rebuilt is reported (2001) and left. Status: 0; a failing
/// getter's, attachment's or walk's code.
int st_RecoverFailure(const double adTol[3], _AX_LOOP* pzLoop, int* pbChanged);

/// Walks pzLoop from its first UV curve; *pbClosed := 1 when every junction is
/// closed (st_IsUvcConnectedWithPreviousUvc with the large-gap test), else 0
/// and *ppzFirstGap := the first UV curve whose junction is open. An empty loop
/// gives closed 0. Status: 0; 1 first UV curve; 11 the junction test; 12 next.
int ax_IsClosedLoopInUvSpace(const double adTol[3], double dTol, _AX_LOOP* pzLoop, int* pbClosed,
                             _AX_UVCRV** ppzFirstGap);
