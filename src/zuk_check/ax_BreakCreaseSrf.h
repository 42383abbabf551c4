// The crease breaking of the whole current model: every loaded body's trimmed
// surfaces are broken along the iso lines where they crease.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The crease-breaking pass over one body. The cleaner, which sits above the
/// check layer, fills it at start-up; until then the entry is null.
using AxBreakCreaseSrfInBodyFunc = int (*)(_AX_BODY* pzBody);

/// Fills (or, with null, clears) the crease-breaking entry.
void ax_SetBreakCreaseSrfInBodyEntry(AxBreakCreaseSrfInBodyFunc pfFunc);

/// ax_BreakCreaseSrfInBody on every loaded body of the current model, in list
/// order. Result: that of the body walk (ax_DoForAllLoadedBodyInModel): 0; the
/// first non-zero body result, which ends the walk; 99 when the body list
/// cannot be walked. 98 "crease breaking not registered", before any body is
/// touched, when the cleaner has not filled the entry.
int ax_BreakCreaseSrf();
