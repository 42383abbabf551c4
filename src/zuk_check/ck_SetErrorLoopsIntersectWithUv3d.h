// The check-error attribute of the LoopsIntersectWithUv3d category (type
// 220): intersecting loop curves found with their images in space.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of LoopsIntersectWithUv3d.
constexpr int kCkLoopsIntersectWithUv3d = 220;

/// As ck_SetErrorLoopsIntersect, and with nPoint > 0 two points in space after
/// the parameter-space points (adSpace: x, y, z of each).
/// Status: 0; 1 "ax_GetUvcEdge"; 2 "ax_GetElementBody"; 3
/// "ax_CreateAttribute"; 4, 5 "ax_AttachAttribute"; 11 "NULL pointer"; 13
/// "ax_addatr". Nothing is left in the body on failure.
int ck_SetErrorLoopsIntersectWithUv3d(_AX_UVCRV* pzFirst, _AX_UVCRV* pzSecond, int nPoint, const double* adPoint,
                                      const double* adSpace, _AX_ATTRIBUTE** ppzAttr);
