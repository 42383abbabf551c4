// Shortcuts that return all members of one fixed list type of an owner.
#pragma once

// Each is ax_GetAllElement with its list type: the count is always written (0
// first); the array, when asked for, belongs to the caller (ax_free).
// Status: 0; 1 null count; 2 null owner; 99 no list object or a failed list.

/// List type 9.
int ax_GetAllEdgeInBody(void* pzBody, int* pnEdge, void*** papzEdge);
/// List type 12.
int ax_GetAllFaceInBody(void* pzBody, int* pnFace, void*** papzFace);
/// List type 4.
int ax_GetAllLoopInFace(void* pzFace, int* pnLoop, void*** papzLoop);
/// List type 3.
int ax_GetAllUvcInLoop(void* pzLoop, int* pnUvc, void*** papzUvc);
/// List type 2: the faces of a trimmed surface.
int ax_GetTSurAllFace(void* pzTSur, int* pnFace, void*** papzFace);
/// List type 8.
int ax_GetAllVertexInBody(void* pzBody, int* pnVertex, void*** papzVertex);
