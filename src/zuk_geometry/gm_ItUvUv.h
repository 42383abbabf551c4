// The kernel's entry to the crossings of two parameter-space curves of one
// surface.
#pragma once

#include <cstdint>

#include "geometry_core/it_UvUv.h"

/// The crossings of pzCrvA and pzCrvB (parameter pairs: on A, on B, in order of
/// finding). *pnParam <= 0 on entry: *paadParam receives an array the caller
/// frees with ax_free; otherwise the caller's array of that capacity. Boxes,
/// trees and adUvTol (the (u, v) tolerances) may be null; iQuiet is the
/// overlap mode (1: collinear overlapping stretches give -2). Status as itUvUv2.
int gm_ItUvUv2(const NF_SURFACE* pzSurf, const NW_CURVE* pzCrvA, const NW_CURVE* pzCrvB, const double* adBoxA,
               const double* adBoxB, ItUVCrvBTree* pTreeA, ItUVCrvBTree* pTreeB, const double* adTol,
               const double* adUvTol, int32_t iQuiet, int32_t* pnParam, double** paadParam);
