// Reading back the Uv3dShortSeg check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The curves, and per curve its number of short segments, its segment indices and lengths (arrays of arrays,
/// ax_FreePointerArray) and its image point (three reals each); every output optional. Status: the codes of
/// ck_GetErrorUv3dFindings.
int ck_GetErrorInfoUv3dShortSeg(_AX_ATTRIBUTE* pzAttr, int* pnCurve, _AX_UVCRV*** papCurve, int** panSegment,
                                int*** paaiIndex, double*** paadLength, double** padPoint);
