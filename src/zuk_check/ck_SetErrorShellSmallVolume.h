// The check-error attribute of the ShellSmallVolume category (type 176): a shell
// that encloses less than the threshold.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

constexpr int kCkShellSmallVolume = 176;

/// Records the id of the shell's volume, the shell's index in that volume's shell list (from 0) and the measured
/// volume. Status: 0; 1 "ax_GetElementBody"; 2 "ax_CreateAttribute"; 3 "ax_AttachAttribute"; 13 "ax_addatr". A
/// failure leaves no attribute.
int ck_SetErrorShellSmallVolume(_AX_SHELL* pzShell, int iVolumeId, int iShellIndex, double dVolume,
                                _AX_ATTRIBUTE** ppzAttr);
