// The sixteen default model tolerances of a source/target system pair, and
// giving them to the global model.
#pragma once

#include <cstdint>

#include "zuk_access/ax_ModelRecord.h"

/// The model tolerances 0..15 in index order.
struct AxDefaultTolerance {
  double adTol[kAxNumModelTolerance];
};

/// Fills *pzTol with the defaults of the pair in iProductId (a product id that
/// cannot be split counts as source 100, target 100) and stores them as the
/// global model's tolerances 0..15 through the coupled setter, so later
/// indexes may move earlier ones. Status: 0; 1 "NULL pointer" for a null pzTol.
int ax_GetDefaultTolerance(int32_t iProductId, AxDefaultTolerance* pzTol);

/// The defaults of the global model's system pair as its tolerances 0..15.
/// Status: 0; the code of a failing system-id getter or of
/// ax_GetDefaultTolerance (tolerances unchanged then).
int ax_SetDefaultTolerance();
