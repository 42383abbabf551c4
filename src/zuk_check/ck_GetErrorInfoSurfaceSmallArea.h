// Reading back the SurfaceSmallArea check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The tsur and, when pdValue is given, the stored value. Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24
/// (one related element); 31 "ax_GetAttrDataLen"; 32 "Invalid data length"; 33 the item unreadable.
int ck_GetErrorInfoSurfaceSmallArea(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, double* pdValue);
