// The check-log line of the BodyMultiVolume category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 5901 with the body id.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoBodyMultiVolume"; 12 "ax_getidx".
int ck_WriteLogBodyMultiVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
