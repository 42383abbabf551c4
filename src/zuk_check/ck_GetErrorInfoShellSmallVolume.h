// Reading back the ShellSmallVolume check-error attribute.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// The shell, and into the outputs given the stored volume id, shell index and volume (none given: the item is
/// not read). Status: 0; 1 "NULL pointer"; 11, 12, 21, 22, 23, 24 (one related shell); 31 "ax_GetAttrDataLen"; 32
/// "Invalid data length"; 33 the item unreadable.
int ck_GetErrorInfoShellSmallVolume(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell, int* piVolumeId, int* piShellIndex,
                                    double* pdVolume);
