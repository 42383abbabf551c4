// The uvcs of one loop in loop order, as the face division's uv_table.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// *pppzTable := the uvcs of pzLoop from its first uvc (ax_calloc, the caller
/// frees it), *piCapacity twice the loop's uvc count. *piNumUvc counts the
/// uvcs stored, also on failure; the table is handed out on success only.
/// Status: 0; -1 "No UVC in the loop"; 1 "no uv geom" (a uvc without
/// parameter-space geometry, which the division repairs and retries); 11 uvc
/// count; 12 allocation; 13 first uvc; 14 geometry status; 15 next uvc.
int df_CreateUvCurveTableInLoop(_AX_LOOP* pzLoop, int32_t* piCapacity, int32_t* piNumUvc,
                                _AX_UVCRV*** pppzTable);
