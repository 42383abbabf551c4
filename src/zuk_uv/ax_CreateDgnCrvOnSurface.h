// Degenerate edges at the poles of a surface: created where the loops of the
// faces on a trimmed surface pass a pole, or cleaned when left over or doubled.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Create mode on every face of pzTSur, without refreshing the pole flags.
/// Status: 0; positive on failure (the failed step's code).
int ax_CreateDgnCrvOnSurface(const double adTol[3], _AX_TSUR* pzTSur);

/// Create mode; a non-zero bRefreshPoles first runs the surface pole test.
int ax_CreateDgnCrvOnSurface2(const double adTol[3], int32_t bRefreshPoles, _AX_TSUR* pzTSur);

/// bCreate 0: cleaning mode (leftover and doubled degenerate uvcs are removed,
/// short edges at a pole become degenerate); bCreate 1: as
/// ax_CreateDgnCrvOnSurface. Status: 0; -1 the trimmed surface disappeared
/// during cleaning; positive on failure.
int ax_CleanDgnCrvOnSurface(const double adTol[3], int32_t bCreate, _AX_TSUR* pzTSur);
