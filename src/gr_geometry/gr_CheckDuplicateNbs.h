// Whether one NURBS curve lies on another within a distance, and whether two
// curves are duplicates: samples of the first projected onto the second, after
// cheap shortcuts and orientation and box tests.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbSame := 1 when pzCrv0 (or its parameter range pdRange, optional) lies on
/// pzCrv1 within dTol; pdTol[1] is the parameter and weight tolerance. Optional
/// outputs: pzCrv1's parameters at the first and last sample's feet, the
/// largest sample distance (-1 until the sampling completes), the smallest and
/// largest foot parameter, and pzCrv0's parameter where the test failed. The
/// curves' evaluation caches are written. Status: 0; 1 "NULL pointer"; else
/// the failing step's code, reported under "st_CheckSameNbs".
int gm_CheckOnNbs4(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, const double* pdRange,
                   int32_t* pbSame, double* pdStartParam, double* pdEndParam, double* pdMaxDist,
                   double* pdParamRange, double* pdFailParam);

/// *pbDup := 1 when pzCrv0 lies on pzCrv1 within dTol and pzCrv1 on pzCrv0,
/// each by the full test: identical definitions (also reversed) and two
/// matching straight segments decide at once; matching terminals farther than
/// dTol apart refuse. Status: 0; else the failing run's code, reported under
/// "gr_CheckDuplicateNbs2" (1 for a null pbDup, pdTol or curve).
int gr_CheckDuplicateNbs2(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbDup);
/// The kernel's entry to gr_CheckDuplicateNbs2.
int gm_CheckDuplicateNbs2(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbDup);

/// One direction of the duplicate test: *pbDup := 1 when pzCrv0 lies on
/// pzCrv1 by the full test. Status as gm_CheckOnNbs4.
int gr_CheckDuplicateNbs(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbDup);
/// gm_CheckOnNbs4 without a range, giving pzCrv1's parameters at the feet of
/// pzCrv0's first and last sample (both optional).
int gr_CheckOnNbs2(const double* pdTol, double dTol, NW_CURVE* pzCrv0, NW_CURVE* pzCrv1, int32_t* pbOn,
                   double* pdStartParam, double* pdEndParam);
