// The check-log line of the FaceClosed category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line of message 5601 with the face id.
/// Status: 0; 1 "NULL file pointer"; 11 "ck_GetErrorInfoFaceClosed"; 12 "ax_getidx".
int ck_WriteLogFaceClosed(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
