// The check-log line of the SurfaceSmallBnd category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 6802 with the surface id and the side text; 1 id, identification text and side text; 2 the
/// first face's text, the point at the middle of the surface and the side text. Status: 0; 1 "NULL file pointer";
/// 11 the getter; 12 "ax_getidx"; 13 "ax_GetTSurGeometryPtr"; 20 "ax_GetTol"; 21 "ax_GetTSurFirstFace"; 22
/// "gm_GetSurfParamRange"; 28 "nfGtPtVc".
int ck_WriteLogSurfaceSmallBnd(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
