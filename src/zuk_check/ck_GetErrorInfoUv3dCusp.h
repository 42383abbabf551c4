// Reading back the Uv3dCusp check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The curves, and per curve its number of cusps, their parameters and angles (arrays of arrays,
/// ax_FreePointerArray) and its image point (three reals each); every output optional. Status: the codes of
/// ck_GetErrorUv3dFindings.
int ck_GetErrorInfoUv3dCusp(_AX_ATTRIBUTE* pzAttr, int* pnCurve, _AX_UVCRV*** papCurve, int** panCusp,
                            double*** paadParam, double*** paadAngle, double** padPoint);
