// Entry stub that gives the geometry passes a tolerance of the current model
// by its index.
#pragma once

#include <cstdint>

/// Model tolerance iIndex (0 to 15) of the current model into *pdTol; the
/// status of ax_GetModelTolerance (0 on success).
int ax_GetTolByIndex(int32_t iIndex, double* pdTol);
