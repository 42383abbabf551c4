// The setters of the model's sixteen tolerances that keep related tolerances
// coupled, and the routine that gives a model its default tolerances.
#pragma once

#include <cstdint>

#include "zuk_access/ax_ModelRecord.h"

/// Stores dValue as tolerance iIndex (0..15). Unless bNoAdjust, keeps the
/// tolerances coupled: tolerance 8 set above tolerance 1 lowers tolerance 0 to
/// it (then zeroing 5 and 6) and tolerance 2 to its half; tolerance 2 raises
/// tolerance 0 to twice its value.
/// Status: 0; 1 "NULL input"; 2 "Index is out of range" (pushed under
/// "st_SetModelTolerance", nothing changed).
int st_SetModelTolerance(_AX_MODEL* pzModel, int32_t iIndex, int32_t bNoAdjust, double dValue);

/// st_SetModelTolerance with the coupling.
int ax_SetModelTolerance(_AX_MODEL* pzModel, int32_t iIndex, double dValue);

/// Parameter-space tolerance iIndex (0..3). Status: 0; 1 "NULL input"; 2 "Index
/// is out of range" (pushed under "ax_SetModelUVTolerance").
int ax_SetModelUVTolerance(_AX_MODEL* pzModel, int32_t iIndex, double dValue);

/// st_SetModelTolerance without the coupling: what restores of a saved set use.
int ax_SetModelToleranceRaw(_AX_MODEL* pzModel, int32_t iIndex, double dValue);

/// Gives tolerances 0, 1, 2, 3, 5 and 6 their defaults (0.01, 1e-12, 0.005, 3,
/// 0.01, 0.01) through the coupled setter, the calling thread's geometry-core
/// tolerances (1e-4, 1e-12, 0.005) and parameter-space tolerances 0 and 1 (1e-5,
/// 1e-12). The other tolerances keep their values. Always 0.
int ax_InitializeModelTolerance(_AX_MODEL* pzModel);
