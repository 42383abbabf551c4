// Relatively narrow patches of a NURBS surface: knot spans much shorter along
// a boundary than the span on the other side of the same knot.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// Per direction, the indices of the knots that start relatively narrow
/// patches (gm_CheckRelativelyNarrowPatch2U and 2V with ratio dRatio, bC0Only
/// and no insertion check). All four outputs are required; an array whose
/// count is 0 comes back null, any other is the caller's to free with ax_free.
/// Status: 0; 1 a null output ("NULL pointer"); 11, 12 ac_GetNbfNumCpt of u,
/// v; 13, 14 ax_calloc; 21 a scan failed. On failure no output is written.
int gm_CheckRelativelyNarrowPatch2(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                   int32_t bC0Only, int32_t* plUCount, int32_t** pplUPatch,
                                   int32_t* plVCount, int32_t** pplVPatch);

/// gm_CheckRelativelyNarrowPatch2 limited to C0 knots.
int gm_CheckRelativelyNarrowPatch(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                  int32_t* plUCount, int32_t** pplUPatch, int32_t* plVCount,
                                  int32_t** pplVPatch);

/// gm_CheckRelativelyNarrowPatch2U with the insertion check on.
int gm_CheckRelativelyNarrowPatchU(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                   int32_t bC0Only, int32_t* plCount, double* pdParam,
                                   int32_t* plPatch);

/// gm_CheckRelativelyNarrowPatch2V limited to C0 knots.
int gm_CheckRelativelyNarrowPatchV(const double* pdTol, double dRatio, NF_SURFACE* pzSurf,
                                   int32_t bInsertCheck, int32_t* plCount, double* pdParam,
                                   int32_t* plPatch);
