// The ids of an edge and of the two faces around it now, for the log lines of
// the face continuity categories.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The ids of the edge and of its two faces in the order ax_GetEdgeAllFace gives them. Status (reported under
/// acName): 0; 12 "ax_getidx" of the edge; 13 "ax_GetEdgeAllFace"; 14 "more than 2 faces are related"; 15
/// "ax_getidx" of a face.
int ck_GetEdgeFacePairIds(const char* acName, const char* acSrc, _AX_EDGE* pzEdge, long* plEdgeId, long* alFaceId);
