// The check-error attribute of the EdgeWithoutUv category (type 204): a parameter
// curve whose 2D curve is missing or not precise.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkEdgeWithoutUv = 204;

/// Records the curve. Status: 0; 2 "ax_GetElementBody"; 4 "ax_CreateAttribute"; 5 "ax_AttachAttribute".
int ck_SetErrorEdgeWithoutUv(_AX_UVCRV* pzUvc, _AX_ATTRIBUTE** ppzAttr);
