// The check-log lines of the SurfaceReversedNormal category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Whatever the write-identification flag: the head 11101 (surface id, record
/// count) continued by one line per record with its six reals (11102 for the
/// first, 11103 after).
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogSurfaceReversedNormal(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
