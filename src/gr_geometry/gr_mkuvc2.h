// Parameter curve of a 3D curve lying on a surface: the common wrapper round
// the settings context's parameter-curve maker, and the pole-boundary test.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "gr_geometry/KgrSettingContext.h"

/// Core boundary index of a boundary code: 1, 5, 11 -> 3; 2, 12 -> 4;
/// 3, 6, 13 -> 1; 4, 14 -> 2; anything else 0 (no boundary).
int32_t gr_MapBoundaryCodeToIndex(int32_t lBndCode);

/// The parameter curve of pzCurve on pzSurf, running like the edge (lSense 1
/// along the curve, -1 against it), made by pzCtx->pfnUvCalc under the
/// tolerance pair pdTol[0..1] and the fitting tolerance dTolUvc (restored on
/// return). lMode goes to the maker as its next-call flag; pdAccuracy, plPole
/// and plSeam are handed to it unchanged. *ppzUvc (caller's, nwFreNbs) is set
/// only on success. Status: 0; -1 the maker gave no curve (not reported);
/// 1 nfSetTol; 11 nwCpyNbs; 12 nwRevNbs; 13 lSense not 1 or -1; 14
/// ac_GetNbfBndCrv; 21 the maker failed or there is none ("uvMkPCr2"); 31, 32
/// the result copy; 99 an exception out of the maker.
int ax_mkuvc2(const KgrSettingContext* pzCtx, const double* pdTol, double dTolUvc, int32_t lMode, int32_t lSense,
              int32_t lBndCode, const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc, double* pdAccuracy,
              int32_t* plPole, int32_t* plSeam);

/// The parameter curve of pzCurve lying on pzSurf into *ppzUvc (set to null
/// first; the caller's, nwFreNbs): ax_mkuvc2 along the curve, its fitting
/// tolerance starting at pdTol[2] and tripled after each of up to four failed
/// attempts. A curve shorter than pdTol[0] becomes an order-2 line of two
/// equal control points at its start point's parameters, unless it lies on a
/// side of the surface (mcCkBdTl2): then the maker gets that boundary code.
/// Status: 0; 1 ppzUvc null; 2 the length or the boundary test; 3, 4, 5 the
/// start point, its projection, the line; 11 "fail to create uv curve".
int gr_CalculateUvcForNbc(const KgrSettingContext* pzCtx, const double* pdTol, double dTolIdx0, double dTolIdx3,
                          const NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE** ppzUvc);

/// *pbOut := 1 when some sample of pzCurve lies outside the cone of the
/// surface's directions at the degenerate boundary lBnd (1..4, with its curve
/// pzBndCurve) by more than dTol, else 0. Status: 0; 1 pbOut null; 2
/// nfGetRangeOfUvVector; 3 nwBoxNbs2; 11 nwGetInt; 12 ac_GetNbcRational; 13 the
/// sample parameters; 21 gr_gtptvc.
int st_IsEdgeWithBndFlagOutOfDegenSurf(const double* pdTol, double dTol, int32_t lBnd, const NW_CURVE* pzCurve,
                                       const NW_CURVE* pzBndCurve, const NF_SURFACE* pzSurf, int32_t* pbOut);
