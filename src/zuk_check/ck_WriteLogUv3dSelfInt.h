// The check-log line of the Uv3dSelfInt category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 10401 (edge id, face id, count, the first pair); mode 1 the
/// same with the edge's and face's identification texts; mode 2 the texts and
/// the image point at the first pair's first parameter. A record without a
/// pair writes nothing. Status: 0; 99 after a reported failure.
int ck_WriteLogUv3dSelfInt(_AX_ATTRIBUTE* pzError, std::FILE* pFileLog);
