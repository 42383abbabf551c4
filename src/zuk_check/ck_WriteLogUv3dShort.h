// The check-log lines of the Uv3dShort category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// One line per related curve by the write-identification flag: 0 message
/// 8901 with edge id, face id and length; 1 ",,%ld,%ld,%s,%s,%lf" with ids,
/// identification texts and length (with the count-errors-simply flag set,
/// the first curve only); 2 one line for the first curve with the texts of
/// edge and face and its length.
/// Status: 0; 1 "NULL file pointer"; 2 "ck_GetErrorInfoUv3dShort"; 3
/// "ax_GetUvcEdge"; 4 "ax_GetUvcFace"; 5, 6 "ax_getidx" (edge, face); 7, 8
/// "ax_GetIdentification" (edge, face); 10 "invalid flag".
int ck_WriteLogUv3dShort(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
