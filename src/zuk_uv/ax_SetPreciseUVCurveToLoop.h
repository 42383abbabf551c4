// Precise UV curves of one loop, calculated on the calling thread with the
// face driver's policy and command, without its per-face steps.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Prepare, calculation and result step for pzLoop with face tolerance dTol.
/// *piChanged (optional) := 1 when some UV curve of the loop got new geometry.
/// Status: 0; the failing step's code (reported under its name); 99.
int ax_SetPreciseUVCurveToLoop3(const double adTol[3], double dTol, int bRetry, int bSurfaceReadOnly,
                                _AX_LOOP* pzLoop, int* piChanged);

/// ax_SetPreciseUVCurveToLoop3 with retries on and the surface writable.
int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dTol, _AX_LOOP* pzLoop);

/// ax_SetPreciseUVCurveToLoop3 with the caller's retry flag.
int ax_SetPreciseUVCurveToLoop(const double adTol[3], double dTol, int bRetry, _AX_LOOP* pzLoop);
