// Where a parameter point lies against a loop of a face, by closed polylines
// of the loop, and the UV tolerances of a face that such tests use.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "zuk_list/ax_ElementHandle.h"

/// adUvTol := the face's UV tolerances: [0] the distance under which two
/// parameter points are one (model UV tolerance 0, lowered on surfaces of high
/// parameter speed, never below model tolerance 1), [1] the zero threshold
/// (never above [0]). Status (reported): 0; 1, 2 model UV tolerance 0, 1;
/// 11, 12 model tolerance 0, 1; 13 ax_GetFaceSurfGeometryPtr; 14 ftDstPrm.
int ax_GetUvTolForFace(_AX_FACE* pzFace, double adUvTol[2]);

/// *pdUvLength := the parameter length that a 3D length dLength spans on
/// pzSurface (from its control net); model UV tolerance 0 when that cannot be
/// estimated (reported). No status; an exception is reported and passed on.
void ax_CalcUVPrmLenFor3DLength(NF_SURFACE* pzSurface, double dLength, double* pdUvLength);

/// *piResult := -1 when adUv lies inside pzLoop, 0 on it (within the face's UV
/// tolerance), 1 outside. pnPoly/papPoly (each may be null) is a polyline cache:
/// when *pnPoly is not 0 and *papPoly not null, those polylines of the loop are
/// used and stay the caller's on every path; otherwise the loop's polylines are
/// built, handed out through those outputs that are given (the caller then
/// frees them with ac_FreeNbcArray) and released here when not handed out.
/// Status (reported): 0; 1 ax_GetLoopFace; 2 ax_GetUvTolForFace;
/// 3 ax_CreatePolylineFromLoop; 4 gm_xwLioChk; 99 a caught exception.
int ax_CheckLoopIncludeUVPnt2(const double adUv[2], _AX_LOOP* pzLoop, int32_t* piResult, int32_t* pnPoly,
                              NW_CURVE*** papPoly);

/// ax_CheckLoopIncludeUVPnt2 with the UV tolerance pair given (adUvTol null:
/// the face's, from ax_GetUvTolForFace).
int ax_CheckLoopIncludeUVPnt3(const double* adUvTol, const double adUv[2], _AX_LOOP* pzLoop, int32_t* piResult,
                              int32_t* pnPoly, NW_CURVE*** papPoly);
