// The check-log line of the BodyThin category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 10001: the body id and the thickness. Status: 0; 1 "NULL file pointer"; 11 the getter; 12
/// "ax_getidx".
int ck_WriteLogBodyThin(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
