// The check-log lines of the SurfaceSmall category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The surface's line in the form the write-identification flag selects: 0
/// the message lines (4001, then 4002 and/or 4003 with the widths); 1 the
/// surface id with its identification text, then the same width lines; 2 the
/// first face's identification text, the point at the middle of the
/// surface's parameter ranges and the narrow directions in words.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoSurfaceSmall"; 12
/// "ax_getidx"; 13 "ax_GetTSurGeometryPtr"; 20 "ax_GetTol"; 21
/// "ax_GetTSurFirstFace"; 22 "gm_GetSurfParamRange"; 28 "nfGtPtVc"; 29
/// "invalid flag".
int ck_WriteLogSurfaceSmall(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
