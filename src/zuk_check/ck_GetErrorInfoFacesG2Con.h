// Reading back the FacesG2Con check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge, and the G2 gap and parameter into the outputs given. Status: 0; 1 "NULL pointer"; 11, 12, 21, 22,
/// 23, 24 (one related edge); 31 "ax_GetAttrDataLen"; 32 "Illegal attribute data" (not one item) or the item
/// unreadable.
int ck_GetErrorInfoFacesG2Con(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdGap, double* pdParam);
