// Breaking a trimmed surface that carries no face: one copy per parameter cell,
// each on the slice of the surface that the cell covers.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Cuts the isolated trimmed surface at the u parameters, then every u piece at
/// the v parameters. Parameters are ascending in the normalised space [0,1] of
/// the surface. apzResult (the caller's, (nu+1)(nv+1) handles) receives the
/// pieces row by row: u piece i, v piece j at i(nv+1)+j; a cut that failed
/// leaves a null slot. The input trimmed surface is deleted unless it is one of
/// the pieces (no parameter at all, or every cut failed).
/// Status: 0; 1 face query; 99 "Not isolate surf." (a face lies on it); 2 id;
/// 11 work table; 12 u break; 13 v break; 21 deletion of the input.
int ax_BreakIsolateTSur(_AX_TSUR* pzTSur, int32_t nu, const double* adU, int32_t nv, const double* adV,
                        _AX_TSUR** apzResult);
