// Closed chains of 2D polylines (NURBS curves of order 2) made from the UV
// curves of a loop, for point-in-loop and loop-in-loop tests.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

// Every chain follows the loop from its first UV curve that has a 2D curve,
// each piece in the loop's direction, and is closed: in bridging mode 0 the
// last point of a piece is moved onto the first point of the next; otherwise a
// straight piece bridges each gap above the deviation tolerance. The chain
// (*papPoly, *pnPoly pieces) belongs to the caller (ac_FreeNbcArray); on
// failure nothing is handed out. A curve that needs more divisions than allowed
// is retried up to 10 times with doubled tolerances.
// Negative statuses: -1 approximation failed with retries off, -2 failed even
// with retries. 99 a caught exception.

/// Plain form over the loop's UV curves. Status: 0; 1 ax_GetLoopAllUVc;
/// 2 ax_CreatePolylineFromUVCs2 (its negative status is passed on).
int ax_CreatePolylineFromLoop(int32_t iBridge, _AX_LOOP* pzLoop, int32_t* pnPoly, NW_CURVE*** papPoly);

/// Full form: deviation tolerance, retries, the two options passed to the
/// polyline approximation, a surface (may be null) on which bridged gaps are
/// also measured in 3D, the division limit per knot span, lenient mode (UV
/// curves without direction or 2D curve are passed over and counted) and
/// optional statistics: UV curves without 2D curve, largest UV and 3D gap
/// bridged. Status: 0; 11 the model UV tolerances; 25 ax_GetLoopAllUVc; 35 the
/// chain ("approximation failed" and its negative status when approximating).
int ax_CreatePolylineFromLoop2(int32_t iBridge, _AX_LOOP* pzLoop, double dDevTol, int32_t bRetry, int32_t iOption,
                               double dOption, NF_SURFACE* pzSurface, int32_t nMaxDiv, int32_t bLenient,
                               int32_t* pnPoly, NW_CURVE*** papPoly, int32_t* pnMissing, double* pdMaxUvGap,
                               double* pdMax3dGap);

/// ax_CreatePolylineFromLoop2, not lenient and without statistics.
int ax_CreatePolylineFromLoop3(int32_t iBridge, _AX_LOOP* pzLoop, double dDevTol, int32_t bRetry, int32_t iOption,
                               double dOption, NF_SURFACE* pzSurface, int32_t nMaxDiv, int32_t* pnPoly,
                               NW_CURVE*** papPoly);

/// Chain of the given UV curves (in loop order), model UV tolerance 0 as
/// deviation, retries on, 10000 divisions. Status: 0; 11 the model UV
/// tolerances; 20 the chain (its negative status passed on).
int ax_CreatePolylineFromUVCs2(int32_t iBridge, int32_t nUvc, _AX_UVCRV* const* apUvc, int32_t* pnPoly,
                               NW_CURVE*** papPoly);

/// ax_CreatePolylineFromUVCs2 in bridging mode 0, without the count.
int ax_CreatePolylineFromUVCs(int32_t nUvc, _AX_UVCRV* const* apUvc, NW_CURVE*** papPoly);

/// As ax_CreatePolylineFromUVCs2 for plain 2D curves, each taken in its own
/// direction. Status: the chain's (5, 7 null outputs, 13 no curves, 22 a null
/// curve, ...); 99 the model UV tolerances.
int ax_CreatePolylineFromUvNbcs(int32_t iBridge, int32_t nNbc, NW_CURVE* const* apNbc, int32_t* pnPoly,
                                NW_CURVE*** papPoly);
