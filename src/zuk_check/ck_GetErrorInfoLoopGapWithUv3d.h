// Reading back the LoopGapWithUv3d check-error attribute (type 192).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// As ck_GetErrorInfoLoopGap for type 192; a null attribute gives 1 "Null
/// pointer".
int ck_GetErrorInfoLoopGapWithUv3d(_AX_ATTRIBUTE* pzAttr, _AX_LOOP** ppzLoop, _AX_VERTEX* apzVertex[2],
                                   _AX_EDGE* apzEdge[2], double* pdGap);
