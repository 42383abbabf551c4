// The check-log line of the VolumeSmallVolume category, by identification mode.
#pragma once

#include <cstdio>

#include "zuk_list/ax_ElementHandle.h"

/// Mode 0 the line 9601 (volume id, volume); 1 id, identification text and volume; 2 the text of the volume's
/// note, no position, the volume. Status: 0; 1 "NULL file pointer"; 11 the getter; 12 "ax_getidx"; 29 "invalid
/// flag".
int ck_WriteLogVolumeSmallVolume(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile);
