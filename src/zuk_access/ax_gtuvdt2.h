// The older all-in-one getter of a UV curve: its edge, trimmed surface, loop,
// boundary flag and direction flag in one call.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Each output may be null and is then skipped; the others are filled in the
/// order of the arguments. Status: 0; 1 null UV curve (no report); else the
/// first failing getter's code, reported with its name.
int ax_gtuvdt2(_AX_UVCRV* pzUvc, _AX_EDGE** ppzEdge, _AX_TSUR** ppzTSur, _AX_LOOP** ppzLoop, int* piBndFlag,
               int* piDirectionFlag);
