// The check-log line of the FacesDuplicate category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 7301 with both face ids; 1 ids and identification texts; 2 both texts in angle brackets. A
/// record without two faces writes nothing. Status: 0; 1 "NULL file pointer"; 2 the getter; 12 "ax_getidx"; 29
/// "invalid flag".
int ck_WriteLogFacesDuplicate(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
