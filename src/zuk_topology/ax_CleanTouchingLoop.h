// Merging of the loops of a face that pass through a common vertex: one loop
// is spliced into the other at that vertex.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The uvc arriving at the touching vertex in a loop and the uvc leaving it.
struct AX_TOUCHING_PAIR {
  _AX_UVCRV* pzPrev = nullptr;
  _AX_UVCRV* pzUvc = nullptr;
};

/// *pbTouching := 1 when pzLoop1 and pzLoop2 pass through a common vertex
/// (*ppzVertex), with each loop's pair at it. With bSecondVertex set the walk
/// goes on to a second common vertex (*ppzSecondVertex, required then, null
/// when there is none). Outputs other than the flag may be null.
/// Status: 0; 1 null output; 2 the walk failed.
int ax_AreTouchingLoop2(int32_t bSecondVertex, _AX_LOOP* pzLoop1, _AX_LOOP* pzLoop2, int32_t* pbTouching,
                        _AX_VERTEX** ppzVertex, AX_TOUCHING_PAIR* pPair1, AX_TOUCHING_PAIR* pPair2,
                        _AX_VERTEX** ppzSecondVertex);
/// ax_AreTouchingLoop2 without the second vertex.
int ax_AreTouchingLoop(_AX_LOOP* pzLoop1, _AX_LOOP* pzLoop2, int32_t* pbTouching, _AX_VERTEX** ppzVertex,
                       AX_TOUCHING_PAIR* pPair1, AX_TOUCHING_PAIR* pPair2);

/// Merges the face's coincident vertices (ax_MergeVertexInFace), then every
/// loop of pzFace that touches the first loop into it.
/// Status: 0; 99 (failure reported).
int ax_CleanTouchingLoop(_AX_FACE* pzFace);

/// Merges the face's coincident vertices (ax_MergeVertexInFace), then every
/// pair of touching loops of pzFace, later loops into earlier ones. With bSecondVertex set, *pnVertex and *papVertex (required then)
/// receive the second common vertices of the merged pairs (an array the
/// caller frees with ax_free; null for none). Status: 0; 99 (failure reported).
int ax_CleanAllTouchingLoopsInFace2(int32_t bSecondVertex, _AX_FACE* pzFace, int32_t* pnVertex,
                                    _AX_VERTEX*** papVertex);
