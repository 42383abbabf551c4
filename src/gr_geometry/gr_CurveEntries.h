// The module's names for the core's curve projections, parameter range and
// shortness test, forwarded unchanged.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// Nearest point of the whole curve to pdPnt (gn_cvprp0): pdTol's first two
/// members are the core's pair, dPrjTol the projection tolerance. Each output
/// may be null. Status: that of gn_cvprp0.
int gr_cvprp0(const double* pdTol, double dPrjTol, NW_CURVE* pzCurve, const double* pdPnt,
              double* pdParam, double* pdFoot, double* pdDist);

/// Local foot from the start parameter dT0 (gn_cvprp1). Status: that of gn_cvprp1.
int gr_cvprp1(const double* pdTol, double dFitTol, NW_CURVE* pzCurve, const double* pdPnt,
              double dT0, double* pdParam, double* pdFoot, double* pdDist);

/// gr_cvprp1 with a distance tolerance at which the search may stop (gn_cvprp1_2).
int gr_cvprp1_2(const double* pdTol, double dFitTol, double dDistTol, NW_CURVE* pzCurve,
                const double* pdPnt, double dT0, double* pdParam, double* pdFoot, double* pdDist);

/// Start and end parameter of a curve (ac_GetNbcParamRange).
int gr_GetCurveParamRange(const NW_CURVE* pzCurve, double* pdT0, double* pdT1);

/// Whether a curve (or [dT0, dT1] of it) is shorter than dThreshold (nwIsShortCurve2).
int gr_IsShortCurve(const double* pdTol, double dThreshold, const NW_CURVE* pzCurve,
                    int32_t bWhole, double dT0, double dT1, int32_t bPrecise, int32_t* pbShort,
                    double* pdLength, int32_t* pbPrecise);
