// The loop of a face through which the face uses an edge.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *ppzLoop := the loop of the edge's first use (in the edge's order) whose
/// face is pzFace. Status: 0; -1 the face does not use the edge; 1 the search
/// failed; 2 reading the loop failed.
int ax_GetLoopFromFaceAndEdge(_AX_FACE* pzFace, _AX_EDGE* pzEdge, _AX_LOOP** ppzLoop);
