// The check-log lines of the SurfaceSmallKnotGap category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The surface and both counts (7001), the U lines (7002, then 7003) and the V lines (7004 when they follow the
/// head directly, else 7005). Status: 0; 1 "NULL file pointer"; 11 the getter; 21 "ax_getidx".
int ck_WriteLogSurfaceSmallKnotGap(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
