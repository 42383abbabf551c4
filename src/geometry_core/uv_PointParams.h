// Surface parameters of a sequence of 3D points lying on a surface, projected
// with continuation, repaired across the sheets of closed surfaces and given
// their pole and seam treatment; chains of calls carry the last (u, v) over.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// For count points (3 doubles each) on surface: surfacePoints (3 doubles
/// each) and params ((u, v, 0) each), *maxDist, the pole and seam summaries.
/// nextCall 1 continues the previous call on the same surface from its last
/// (u, v); boundary 1..4 projects onto that surface boundary. Status
/// (pushed under "uvMkPar3"): 0; 1 nextCall; 2 no surface (or outputs);
/// 3 boundary; 4 no points (or a point that is not a number); 5 another
/// surface than the chain's; 6 to 98 a step.
int uvMkPar3(int32_t nextCall, NF_SURFACE* surface, int32_t boundary, int32_t count, const double* points,
             double* surfacePoints, double* params, double* maxDist, int32_t* poleSummary, int32_t* seamSummary);

/// The next uvMkPar3 call of the chain starts from (u, v).
void uvSetPointSetRefParam(double u, double v);
