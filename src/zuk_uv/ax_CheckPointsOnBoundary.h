// Boundary tests for UV samples: sampling a 2D curve clamped into the surface
// range, and the side of the surface along which the sampled curve runs.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

/// Samples of the 2D curve pzCurve2D: the start of its domain, then max(order,
/// 4) equal steps over each knot span not shorter than pdTol[1], each clamped
/// into the range of pzSurf. *ppdSample gets three doubles per sample (u, v,
/// third coordinate), *ppdParam (when ppdParam is not null) the curve
/// parameters; both are the caller's (ax_free). *pbOut (optional) := 1 when
/// some sample lay outside the range. Status: 0; 11 sampling (reported).
int ax_GetSamplesOnUV(const double* pdTol, const NW_CURVE* pzCurve2D, const NF_SURFACE* pzSurf, int32_t* pnSample,
                      double** ppdSample, double** ppdParam, int32_t* pbOut);

/// Boundary flag (1 to 4 whole v-min, v-max, u-min, u-max side, 11 to 14 part
/// of it, 0 none) of the curve sampled by nSample (u, v, w) triples on pzSurf:
/// the flag of a degenerate point all samples map onto within dDist, else of
/// the side whose boundary curve holds all samples within dDist. Selection 0
/// takes the first such side (u-min, u-max, v-min, v-max), else the closest.
/// pdStart, pdEnd (optional) get the boundary parameters of the first and last
/// sample. iKeepOption is handed to the degenerate-point search.
/// Status: 0; 1 "NULL pointer"; 2 allocation; 3 a surface point; 4
/// degenerate-point test; 11 skip tests; 12 boundary curve; 13 point test.
int ax_CheckPointsOnBoundary(const double* pdTol, double dDist, int32_t iSelect, int32_t iKeepOption,
                             int32_t nSample, const double* pdSample, NF_SURFACE* pzSurf, int32_t* piFlag,
                             double* pdStart, double* pdEnd);
/// The same with keep option 0.
int ax_CheckPointsOnBoundary(const double* pdTol, double dDist, int32_t iSelect, int32_t nSample,
                             const double* pdSample, NF_SURFACE* pzSurf, int32_t* piFlag, double* pdStart,
                             double* pdEnd);
