// The distinct edges of faces, in order of first use through the faces' loops,
// with the number of uses of each. Read-only; the arrays are the caller's.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// Distinct edges of the nFace faces: faces in array order, loops in list
/// order, parameter curves in loop order. Each output may be null; the arrays
/// (allocated with ax_calloc, freed by the caller with ax_free) are null when
/// there is no edge. A seam edge counts twice in its face.
/// Status: 0; 99 a null face array with nFace > 0, a negative count, or a
/// failed listing ("ax_GetFaceAllLoop", "ax_GetLoopAllUVc", "ax_GetUvcEdge").
/// Nothing is handed out on failure.
int ax_CollectAllEdgeInFacesWithCounter(int32_t nFace, _AX_FACE* const* apzFace, int32_t* pnEdge,
                                        _AX_EDGE*** papzEdge, int32_t** papnCount);
/// The one-face form without use counts.
int ax_CollectAllEdgeInFace(_AX_FACE* pzFace, int32_t* pnEdge, _AX_EDGE*** papzEdge);
