// Topology getters of loops, faces and TSurs: a loop's face and type, a face's
// first outer loop, face uses, shells and volumes, a TSur's surface.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

// Handles as in ax_GetEdgeTopology.h; a handle of another kind gives 99.
// "NULL pointer" throughout.

/// Code-1 frame (a null loop or output gives 1); null when the loop has no face.
int ax_GetLoopFace(_AX_LOOP* pzLoop, _AX_FACE** ppzFace);
/// Guarded frame (0 or 99): -1 not classified, 0 outer, 1 inner, 2 vertex loop.
int ax_GetLoopType(_AX_LOOP* pzLoop, int* piType);
/// *piOuter 1 for an outer loop (type 0), else 0. Status: 1 null output; 2
/// "ax_GetLoopType" (reported with its code).
int ax_IsOuterLoop(_AX_LOOP* pzLoop, int* piOuter);
/// The first outer loop in the face's ring; when an unclassified loop comes
/// first, the first inner loop met before it, else that loop. *ppzLoop is null
/// on failure. Status: 1 null output; 2 ax_GetFaceFirstLoop; 3 "No loop"; 11
/// ax_GetLoopType; 13 ax_GetLoopNextInFace (these three reported with the
/// callee's code); 21 "No outer loop" (only inner and vertex loops).
int ax_GetFaceFirstOuterLoop(_AX_FACE* pzFace, _AX_LOOP** ppzLoop);
/// The face uses (list type 5) and their count; with papTFace null only the
/// count. The array (null for 0) is the caller's (ax_free). Status: 1 null
/// face or count; 2 "ax_GetAllElement Error".
int ax_GetFaceAllTFace(_AX_FACE* pzFace, int* pnTFace, _AX_TFACE*** papTFace);
/// Guarded frame (0 or 99): the TSur's surface element, null if none.
int ax_GetTSurSurface(_AX_TSUR* pzTSur, _AX_SURFACE** ppzSurface);

/// For each face use of the face in list order, its shell (repeats kept); the
/// array (null for none) is the caller's (ax_free). *papShell is null and
/// *pnShell 0 unless all went well. Status: 1 null face or array output; 2
/// null count; 3 "ax_GetAllElement"; 4 "ax_calloc"; 5 "ax_GetTFaceShell" (3-5
/// reported with the callee's code).
int ax_GetFaceRelatedShell(_AX_FACE* pzFace, int* pnShell, _AX_SHELL*** papShell);
/// For each face use of the face, the volume of its shell (null entries for
/// isolated shells; repeats kept). With papVolume null only the count. Status:
/// 1 null face; 2 null count; 3 "ax_GetAllElement"; 4 "ax_calloc"; 5
/// "ax_GetTFaceShell"; 6 "ax_GetShellVolume" (3-6 with the callee's code).
int ax_GetFaceRelatedVolume(_AX_FACE* pzFace, int* pnVolume, _AX_VOLUME*** papVolume);
