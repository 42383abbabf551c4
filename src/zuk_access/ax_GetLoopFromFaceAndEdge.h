// Where a face and an edge meet: the edge's use (parameter curve) in the face,
// and that use's loop.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The first use in the edge's ring whose face is pzFace into *ppzUvc.
/// Status: 0; -1 none (also for an edge without uses; *ppzUvc null); 1
/// reading the edge's uses failed (or a null argument); 11 reading a use's
/// face failed.
int ax_GetUvcFromFaceAndEdge(_AX_FACE* pzFace, _AX_EDGE* pzEdge, _AX_UVCRV** ppzUvc);

/// The loop of that use into *ppzLoop. Status: 0; -1 none (*ppzLoop null); 1
/// the search failed; 2 reading the loop failed.
int ax_GetLoopFromFaceAndEdge(_AX_FACE* pzFace, _AX_EDGE* pzEdge, _AX_LOOP** ppzLoop);
