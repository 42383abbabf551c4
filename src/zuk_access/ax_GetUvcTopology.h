// Topology getters of UV curves (the uses of edges by loops): their edge, loop,
// face, TSur and UV geometry, their ring neighbours and their flags.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Handles as in ax_GetEdgeTopology.h; a handle of another kind gives 99.
// "NULL pointer" throughout. Single-element outputs stay untouched on failure.

// Code-1 frame: a null UV curve or output gives 1.

int ax_GetUvcEdge(_AX_UVCRV* pzUvc, _AX_EDGE** ppzEdge);
/// Null for a UV curve in no loop.
int ax_GetUvcLoop(_AX_UVCRV* pzUvc, _AX_LOOP** ppzLoop);
/// The next (previous) member of the loop's ring (list type 3), wrapping at
/// the ends; the UV curve itself when it is alone, null when it has no loop.
/// A failing list call returns its code.
int ax_GetUvcNextInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzNext);
int ax_GetUvcPrevInLoop(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev);
/// The same in the edge's ring (list type 1).
int ax_GetUvcNextInEdge(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzNext);
int ax_GetUvcPrevInEdge(_AX_UVCRV* pzUvc, _AX_UVCRV** ppzPrev);

/// The face of the UV curve's loop, null when the loop has none. Status: 1 null
/// argument; ax_GetUvcLoop's code; 2 "Loop pointer is NULL" when the UV curve
/// is in no loop; ax_GetLoopFace's code.
int ax_GetUvcFace(_AX_UVCRV* pzUvc, _AX_FACE** ppzFace);

// Guarded frame: a null UV curve or output throws "NULL pointer"; 0 or 99.

int ax_GetUvcTSur(_AX_UVCRV* pzUvc, _AX_TSUR** ppzTSur);
/// Null when the UV curve has no UV geometry.
int ax_GetUvcGeom(_AX_UVCRV* pzUvc, _AX_UVGEOM** ppzUvGeom);
/// 1 with the edge's direction, -1 against it, 0 not set.
int ax_GetUvcDirectionFlag(_AX_UVCRV* pzUvc, int* piFlag);
/// -1 not computed, 0 on no boundary, 1..4 on a boundary of the parameter range.
int ax_GetUvcBndFlag(_AX_UVCRV* pzUvc, int* piFlag);
/// 1 on the seam of a closed surface, else 0.
int ax_GetUvcSeamFlag(_AX_UVCRV* pzUvc, int* piFlag);
/// 1 when the UV curve has UV geometry, else 0.
int ax_GetUvcGeomStatus(_AX_UVCRV* pzUvc, int* piStatus);
