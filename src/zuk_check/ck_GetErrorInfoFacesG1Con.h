// Reading back the FacesG1Con check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The edge, and the angle, parameter and the six normal components into the outputs given. Status: 0; 1 "NULL
/// pointer"; 11, 12, 21, 22, 23, 24 (one related edge); 31 "ax_GetAttrDataLen"; 32 "Illegal attribute data" (not
/// three items) or an item unreadable.
int ck_GetErrorInfoFacesG1Con(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdAngle, double* pdParam,
                              double* adNormal);
