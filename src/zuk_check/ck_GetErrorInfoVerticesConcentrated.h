// Reading back the VerticesConcentrated check-error attribute (type 126).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The number of vertices of the cluster and, when papVertex is given, an
/// array of them (ax_calloc; the caller frees it with ax_free).
/// Status: 0; 1 "NULL pointer" (pnVertex); 11 "ax_GetAttrType"; 12 "Illegal
/// attribute type!"; 21 "ax_GetAttrAllElements".
int ck_GetErrorInfoVerticesConcentrated(_AX_ATTRIBUTE* pzAttr, int* pnVertex, _AX_VERTEX*** papVertex);
