// The check-error attribute of the FacesG2Con category (type 153): the two faces
// of an edge meet without curvature continuity.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFacesG2Con = 153;

/// Records the G2 gap and the curve parameter of the point (stored parameter first). Status: 0; 1
/// "ax_GetElementBody"; 2 "No Common Body"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute"; 6 "ax_addatr". A
/// failure leaves no attribute.
int ck_SetErrorFacesG2Con(_AX_EDGE* pzEdge, double dGap, double dParam, _AX_ATTRIBUTE** ppzAttr);
