// The kernel entries of the duplicate-curve test: two NURBS curves compared
// with the current model's tolerances.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Curve.h"

/// *pbDup := 1 when the curves are duplicates (gm_CheckDuplicateNbs2) within
/// the larger of model tolerances 6 and 0, with the model's calculation
/// tolerances; the curve of higher order goes first, pzCrv2 when the orders
/// are equal. The curves' evaluation caches are written. Status: 0; else the
/// failing callee's code unchanged (order query, tolerances, the test); 99.
int ax_CheckDuplicateNbs(NW_CURVE* pzCrv1, NW_CURVE* pzCrv2, int32_t* pbDup);

/// The same test with the curves in the given order and no order query.
int ax_CheckDuplicateNbs2(NW_CURVE* pzCrv1, NW_CURVE* pzCrv2, int32_t* pbDup);
