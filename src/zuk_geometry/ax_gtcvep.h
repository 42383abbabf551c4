// The end points of a curve element: its curve at the first and last parameter.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// adStart, adEnd := the curve at its first and last parameter, evaluated with
/// the model's calculation tolerances. Status: 0; 1 "NULL input"; 2 "NULL
/// geometry" (no curve); otherwise the failed callee's code, reported with its name.
int ax_gtcvep(_AX_CURVE* pzCurve, double adStart[3], double adEnd[3]);
