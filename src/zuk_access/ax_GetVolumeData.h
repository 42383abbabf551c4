// Getters of a volume's bookkeeping data: its name, which is also the
// volume's identification.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The name ("$Name"): *pnLength (when given) its length in bytes; when acBuffer
/// and nBuffer are given, the name cut to nBuffer - 1 bytes on a character
/// boundary. Status: 0; 99 "NULL pointer", "bFound" (no name),
/// "ax_CopyMbcsString", or a handle of another kind.
int ax_GetVolName2(_AX_VOLUME* pzVolume, int32_t nBuffer, int32_t* pnLength, char* acBuffer);
/// ax_GetVolName2 into an 80-byte buffer. Status: 0; 99 (also "NULL pointer"
/// for a null buffer).
int ax_GetVolName(_AX_VOLUME* pzVolume, char* acBuffer);
