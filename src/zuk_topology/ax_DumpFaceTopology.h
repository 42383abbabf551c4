// Text dumps of the topology of a face or of the current body for debugging
// face division, and two thin entries that face division uses.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// The dumps show their lines (kind 1, level 3) only when the debug level is
// above 2, and return 0; a missing element prints the id -999.

/// One edge line (iIndex, ids, curve record, first uvc, converted curve flags).
int ax_dbgedg(int32_t iIndex, _AX_EDGE* pzEdge);
/// One face line (iIndex, face id, first loop id, trimmed surface id).
int ax_dbgfac(int32_t iIndex, _AX_FACE* pzFace);
/// One loop line with the edge ids of its uvcs, continued every 10 edges; a
/// loop without uvcs gives a warning (kind 3, level 1) from debug level 1 on.
int ax_dbglop(int32_t iIndex, _AX_LOOP* pzLoop);
/// One trimmed-surface line with the surface flags and the ids of its faces.
int ax_dbgsrf(int32_t iIndex, _AX_TSUR* pzTSur);
/// One uvc line (direction, flags, loop, 2D curve and its end points).
int ax_dbguvc(_AX_UVCRV* pzUvc);
/// The face, its trimmed surface, and per loop the loop line and per uvc its
/// edge line and uvc line.
int ax_DumpFaceTopology(_AX_FACE* pzFace);
/// The current body: vertices, edges with their uvcs, loops, trimmed surfaces
/// and faces. Returns 0.
int ax_dbgbdy();

/// *piResult := -1 when the uv point lies inside pzLoop, 0 on it, 1 outside:
/// ax_CheckLoopIncludeUVPnt2 without a polyline cache, its status unchanged.
int ax_CheckLoopIncludeUVPnt(const double adUv[2], _AX_LOOP* pzLoop, int32_t* piResult);

/// Merges the loops of pzFace that touch each other
/// (ax_CleanAllTouchingLoopsInFace2 without the second vertices); its status.
int ax_CleanAllTouchingLoopsInFace(_AX_FACE* pzFace);
