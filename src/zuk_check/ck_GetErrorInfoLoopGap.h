// Reading back the LoopGap check-error attribute (type 109).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The loop (of the face that uses the first edge), the two vertices and two
/// edges (a position shared by both ends given twice) and the gap; every
/// output optional.
/// Status: 0; 11 "ax_GetAttrType"; 12 "Illegal attribute type!"; 21
/// "ax_GetAttrAllElements"; 22 "Illegal related element!" (not three to five
/// elements); 23, 24 the face or the fourth element; 25, 26 a vertex; 27, 28 an
/// edge; 29 no loop of the face uses the first edge; 31
/// "ax_GetAttrDataLen"; 32 "Illegal attribute data"; 33 the item unreadable.
int ck_GetErrorInfoLoopGap(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, _AX_VERTEX* apzVertex[2], _AX_EDGE* apzEdge[2],
                           double* pdGap);
