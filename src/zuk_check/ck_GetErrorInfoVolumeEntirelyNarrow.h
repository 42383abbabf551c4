// Reading back the VolumeEntirelyNarrow check-error attribute (type 214).
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The attribute's volume. Status: 0; 1 "NULL pointer" (ppzVolume); 11
/// "ax_GetAttrType"; 12 "Illegal attribute type!"; 21 "ax_GetAttrAllElements";
/// 22, 24 "Illegal related element!"; 23 "ax_GetElementType".
int ck_GetErrorInfoVolumeEntirelyNarrow(_AX_ATTRIBUTE* pzAttr, _AX_VOLUME** ppzVolume);
