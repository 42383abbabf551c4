// The check-log line of the FacesDuplicatePartly category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 10801: both face ids and both areas. Status: 0; 1 "null pointer"; 2 the getter; 11 "ax_getidx".
int ck_WriteLogFacesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
