// The (u, v) of an end of a UV curve, read from its 2D curve.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pdU, *pdV := the parameter point at an end of pzUvc: iTerminal 0 its start
/// in loop direction, 1 its end, 2 the start of the edge, 3 the end of the
/// edge. Status: 0; 3 "invalid terminal flag"; the direction flag's code; 41
/// the UV curve has no 2D curve to read it from (the values stored for the
/// vertex, or a projection of the edge's end, are not offered here yet).
int ax_GetUvValue(_AX_UVCRV* pzUvc, int iTerminal, double* pdU, double* pdV);
