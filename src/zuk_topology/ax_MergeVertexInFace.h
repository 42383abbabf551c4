// Merging of vertices that coincide within the model's point tolerance between
// the loops of one face, or within one loop, never across a seam.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// ax_MergeVertexIn2Loop (first loop, loop i) for every further loop i of the
/// face in order. Status: 0; 1 "null pointer"; 2 "ax_GetAllElement"; 3
/// "ax_MergeVertexIn2Loop" (any non-zero result of it, -1 included).
int ax_MergeVertexInFace(_AX_FACE* pzFace);

/// Merges the vertex of each parameter curve of pzLoopB into the vertex of a
/// curve of pzLoopA when the two lie within model tolerance 0 of each other
/// (every pair of pzLoopA's curves when the loops are the same). Vertices of
/// edges with a forbid-change mark of type 1, vertices with the ignore mark
/// (1000047, unless the model's calling-process flag is set) and two ends on
/// opposite sides of a seam of the face's closed surface stay apart. A pair
/// that fails is reported and merges nothing.
/// Result: 0; -1 pzLoopA no longer exists afterwards; 1 "null pointer"; 2
/// "ax_getidx"; 3 "ax_GetTol"; 4 "ax_GetModelTolerance"; 11, 14
/// "ax_GetLoopAllUVc" (A, B); 13, 16 "st_SetUVcData" (A, B); 99 exception.
int ax_MergeVertexIn2Loop(_AX_LOOP* pzLoopA, _AX_LOOP* pzLoopB);
