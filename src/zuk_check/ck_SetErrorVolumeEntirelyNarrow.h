// The check-error attribute of the VolumeEntirelyNarrow category (type 214): a volume narrow everywhere.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of VolumeEntirelyNarrow.
constexpr int kCkVolumeEntirelyNarrow = 214;

/// Records the volume as a VolumeEntirelyNarrow defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorVolumeEntirelyNarrow(_AX_VOLUME* pzVolume, _AX_ATTRIBUTE** ppzAttr);
