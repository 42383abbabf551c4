// The check-log line of the FaceDir category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line 5201 with the edge id. Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx".
int ck_WriteLogFaceDir(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
