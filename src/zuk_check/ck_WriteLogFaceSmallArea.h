// The check-log line of the FaceSmallArea category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 7201 (face id, area); 1 id, identification text and area; 2 the text, no position, the area.
/// Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 29 "invalid flag".
int ck_WriteLogFaceSmallArea(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
