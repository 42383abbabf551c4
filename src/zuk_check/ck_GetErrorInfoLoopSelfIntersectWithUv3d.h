// Reading back the LoopSelfIntersectWithUv3d check-error attribute (type 193).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The two curves (apzUvc, required; one curve given twice), the number of
/// stored intersections (-1 when none: too many to list, or fewer than three
/// items) and, when padPair is given and there are some, a new array of the two
/// parameters per intersection (the caller frees it with ax_free) and, with
/// adPoint, the two stored points (six reals).
/// Status: 0; 99 (a null argument, another type, not one or two curves, a
/// failed read), logged.
int ck_GetErrorInfoLoopSelfIntersectWithUv3d(_AX_ATTRIBUTE* pzError, _AX_UVCRV* apzUvc[2], int* pnPair,
                                             double** padPair, double adPoint[6]);
