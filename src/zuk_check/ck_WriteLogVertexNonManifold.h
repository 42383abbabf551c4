// The check-log line of the VertexNonManifold category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 11701 with the vertex id. Status: 0; 1 "NULL pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogVertexNonManifold(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
