// Kernel entry points into the geometry core that keep the argument order the
// kernel code uses and add the current model's settings.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// Projection of `point` onto `surface` near (u0, v0) through nfSfPrp1_3, with
/// the current model's flag for verifying the second derivative. The boundary
/// code (0 inside, 1 to 4 the side u = 0, u = 1, v = 0, v = 1) goes to *flag.
/// Every output may be null. The surface keeps the caches the projection built.
/// Status: 0 (also when the iteration stopped on its limit: the outputs are
/// written); else the failing code of nfSfPrp1_3 (1 null surface, …).
int gm_SfPrp1(NF_SURFACE* surface, const double point[3], double u0, double v0, double foot[3],
              double* u, double* v, double* dist, int32_t* flag);

/// Nearest point of `curve` to `point` over the whole curve (gr_cvprp0): adTol
/// is the pair {coincident, underflow}, dTol the projection tolerance. Every
/// output may be null. Status: 0; else that of the projection (1 no curve, …).
int ax_cvprp0(const double adTol[2], double dTol, NW_CURVE* curve, const double point[3],
              double* param, double foot[3], double* dist);

/// Foot of `point` on `curve` searched from t0, the search not limited to a
/// range (gr_cvprp1). Arguments and statuses as ax_cvprp0.
int ax_cvprp1(const double adTol[2], double dTol, NW_CURVE* curve, const double point[3],
              double t0, double* param, double foot[3], double* dist);

/// *pbShort := 1 when the length of `curve` over [t0, t1] (its whole range
/// when bWhole) is below dTol: the approximate length first, the precise one
/// only when that is below dTol (then *pbPrecise := 1). pdLength and pbPrecise
/// may be null. Status: that of nwIsShortCurve2 (1 null "short" pointer;
/// 11 range query; 12, 13 approximate, precise length).
int gm_IsShortCurve(const double adTol[2], double dTol, const NW_CURVE* curve, int32_t bWhole,
                    double t0, double t1, int32_t* pbShort, double* pdLength, int32_t* pbPrecise);

/// The point of `curve` (3D) that belongs to parameter t of the parameter
/// curve `uvCurve` on `surface`: (u, v) at t, clamped into the surface's
/// range, gives the surface point (adSurfPoint), which is projected onto the
/// curve with a tolerance grown tenfold on each failure (six tries). When every
/// try fails, *pdParam := t and adPoint := the surface point, status 0.
/// Status: 0; 1 the parameter curve cannot be evaluated; 2 the surface cannot.
int ax_MapUVToCurve(double t, const NW_CURVE* uvCurve, NF_SURFACE* surface, NW_CURVE* curve,
                    double* pdParam, double adPoint[3], double adSurfPoint[3]);
