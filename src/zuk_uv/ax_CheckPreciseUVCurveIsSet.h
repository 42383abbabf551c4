// Whether the parameter curves of a face are all set, and all precise (not
// rough), before passes that need their 2D geometry.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pbIsSet := 1 exactly when every uvc of every loop of pzFace has precise 2D
/// geometry (status 1); a face without loops counts as set. Status: 0; the
/// failing step's code (2 tolerances, 11 first loop, 12 first uvc, 13 geometry
/// status, 14 next uvc, 15 next loop), reported under "st_CheckUVCurveIsSet";
/// 1 "NULL pointer" for a null output.
int ax_CheckPreciseUVCurveIsSet(_AX_FACE* pzFace, int32_t* pbIsSet);
