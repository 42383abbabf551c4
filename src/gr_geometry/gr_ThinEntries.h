// The module's names for core evaluations: curve and surface points with
// derivatives and the parameter range of a surface, forwarded unchanged.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// Point of pzCurve at dParam and, up to lNumDeriv (0..2), its first and second
/// derivatives; each output may be null. Status: that of the core evaluation.
int gr_gtptvc(const double* pdTol, int32_t lNumDeriv, double dParam, const NW_CURVE* pzCurve,
              double* pdPnt, double* pdD1, double* pdD2);

/// Point of pzSurf at (dU, dV); lDeriv 1 adds the u derivative, 2 the v
/// derivative, 3 both. Status: that of the core evaluation.
int gr_sfvect(const double* pdTol, int32_t lDeriv, double dU, double dV, NF_SURFACE* pzSurf,
              double* pdPnt, double* pdDu, double* pdDv);

/// Start and end parameters of pzSurf in u and in v; any output may be null.
/// Status: that of the core accessor.
int gr_GetSurfParamRange(const NF_SURFACE* pzSurf, double* pdU0, double* pdU1, double* pdV0,
                         double* pdV1);

/// Foot of pdPnt on pzSurf searched from (dU0, dV0) (nfSfPrp1_3, verified, no
/// start record); every output may be null. The limited-iteration warning
/// counts as success: status 0; else the projection's failure code.
int gr_SfPrp1(NF_SURFACE* pzSurf, const double* pdPnt, double dU0, double dV0, double* pdFoot,
              double* pdU, double* pdV, double* pdDist, int32_t* plBnd);

/// gr_SfPrp1 that starts from the derivative record adStart when lUseStart is
/// not 0 (a null record is then refused by the projection) and hands the
/// record at the foot to adRecord (may be null) for the next call.
int gr_SfPrp1_2(NF_SURFACE* pzSurf, const double* pdPnt, double dU0, double dV0, int32_t lUseStart,
                const double adStart[6][3], double* pdFoot, double* pdU, double* pdV, double* pdDist,
                int32_t* plBnd, double adRecord[6][3]);

/// The comparisons a search passes by pointer to seek a minimum (less-than) or
/// a maximum (greater-than) with one loop: 1 when true, else 0.
int32_t gr_IsLess(double dA, double dB);
int32_t gr_IsGreater(double dA, double dB);
