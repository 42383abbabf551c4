// The check-error attribute of the FacesG1Con category (type 152): the two faces
// of an edge meet at an angle.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkFacesG1Con = 152;

/// Records the angle in degrees, the curve parameter of the point and the normals of both faces there (six reals:
/// first face x, y, z, then the second). Status: 0; 1 "NULL pointer" (normals; nothing made) or
/// "ax_GetElementBody"; 2 "No Common Body"; 3 "ax_CreateAttribute"; 4 "ax_AttachAttribute"; 6 "ax_addatr". A
/// failure leaves no attribute.
int ck_SetErrorFacesG1Con(_AX_EDGE* pzEdge, double dAngle, double dParam, const double* adNormal,
                          _AX_ATTRIBUTE** ppzAttr);
