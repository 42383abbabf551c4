// The check-error attribute of the VolumeVoid category (type 159): a volume with a void.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Category id and attribute type of VolumeVoid.
constexpr int kCkVolumeVoid = 159;

/// Records the volume as a VolumeVoid defect; *ppzAttr (may be null) receives the
/// attribute. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3
/// "ax_AttachAttribute" (nothing left in the body).
int ck_SetErrorVolumeVoid(_AX_VOLUME* pzVolume, _AX_ATTRIBUTE** ppzAttr);
