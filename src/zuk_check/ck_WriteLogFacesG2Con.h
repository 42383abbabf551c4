// The check-log lines of the FacesG2Con category.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// The edge, faces and G2 gap (5401) and the parameter (5402), with the two faces around the edge now. Status: 0;
/// 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 13 "ax_GetEdgeAllFace"; 14 "more than 2 faces are
/// related" (nothing written); 15 "ax_getidx" of a face.
int ck_WriteLogFacesG2Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
