// Reading back the Uv3dSelfInt check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The curve, the number of self-intersections and, when padPair is given,
/// their parameter pairs (2 x count reals, caller-owned). Each output but
/// ppzUvc may be null. Status: 0; 99 after a reported failure.
int ck_GetErrorInfoUv3dSelfInt(_AX_ATTRIBUTE* pzError, _AX_UVCRV** ppzUvc, int* pnPair, double** padPair);
