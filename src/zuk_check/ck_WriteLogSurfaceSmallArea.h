// The check-log line of the SurfaceSmallArea category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 6601 (surface id, area); 1 id, identification text and area; 2 the first face's text, the
/// point at the middle of the surface and the area. Status: 0; 1 "NULL file pointer"; 11 the getter; 12
/// "ax_getidx"; 13 "ax_GetTSurGeometryPtr"; 20 "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 22 "gm_GetSurfParamRange";
/// 23 "nfGtPtVc"; 29 "invalid flag".
int ck_WriteLogSurfaceSmallArea(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
