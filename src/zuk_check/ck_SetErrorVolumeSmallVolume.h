// The check-error attribute of the VolumeSmallVolume category (type 195): a volume enclosing too little.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkVolumeSmallVolume = 195;

/// Records the measured volume. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute";
/// 13 "ax_addatr". A failure leaves no attribute.
int ck_SetErrorVolumeSmallVolume(_AX_VOLUME* pzVolume, double dVolume, _AX_ATTRIBUTE** ppzAttr);
