// Closing the UV geometry of the loops of a face: consecutive UV curves of a
// loop must meet in the parameter plane at their shared vertex.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// ax_cluvfc2 with keep option 0 and clear-only 0.
int ax_cluvfc(_AX_FACE* pzFace);

/// Closes every loop of pzFace, then checks that every UV curve has 2D
/// geometry. Status: 0; 1 tolerances; 11 ax_GetFaceTSur; 12
/// ax_CreateDgnCrvOnSurface; 13 the loop walk; -1 a UV curve left without 2D
/// geometry ("Cannot calculate closed UV geometry"); 11 a status unreadable.
int ax_cluvfc2(_AX_FACE* pzFace, int iKeepOption, int bClearOnly);

/// One pass over the UV curves of pzLoop. Status: 0 nothing to recompute; -1
/// some UV curve was reset and the loop needs recomputation; 2 failure.
int ax_CloseUvGeomInLoop(_AX_LOOP* pzLoop, int iKeepOption, int bClearOnly);
int ax_CloseUvGeomInLoop(_AX_LOOP* pzLoop);

/// -1 when the UV curve has no 2D geometry, else 0; 11 status unreadable.
int st_Check2DGeometryExistenceOfUvc(_AX_UVCRV* pzUvc);
