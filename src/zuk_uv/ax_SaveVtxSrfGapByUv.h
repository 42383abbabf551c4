// Vertex/surface gaps taken from the UV curves of a loop: where a UV curve
// starts, the surface point at its UV end stands for the vertex's foot.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// st_SetVtxSrfDataInUv over every UV curve of pzLoop, failures passed over.
/// Status: 0; 1 the loop's face; 2 the walk over the UV curves.
int ax_SaveVtxSrfGapByUv(_AX_LOOP* pzLoop);

/// Marks the gap of the vertex where pzUvc starts, on pzFace, from the UV end
/// of its 2D curve, unless the vertex has a mark there already, the UV curve
/// has no 2D curve, the vertex lies at least the distance tolerance from the
/// edge curve's end, or a rough curve's surface point does too.
/// Status: 0; the failed step's code (1 to 7, 11 to 16, 21 to 23).
int st_SetVtxSrfDataInUv(_AX_UVCRV* pzUvc, _AX_FACE* pzFace);
