// Getters of a volume's bookkeeping data: its name, which is also the
// volume's identification, its place in the body, its groups, and the older
// all-in-one getter.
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
/// The first shell of the volume (list type 7), null when none; the list
/// call's status.
int ax_GetVolFirstShell(_AX_VOLUME* pzVolume, _AX_SHELL** ppzShell);
/// The body of the volume (parent in list type 14); the list call's status.
int ax_GetVolBody(_AX_VOLUME* pzVolume, _AX_BODY** ppzBody);
/// The group attributes (type 3) among the volume's attribute uses, in list
/// order: the count (required) and, when papzGroup is given, the array
/// (ax_free; null for none). Status: 0; 1 "ax_GetAllElement" (also a null
/// count); 2 "ax_calloc"; 3 "ax_GetAtuAttribute"; 4 "ax_GetAttrType"; nothing
/// handed out on failure.
int ax_GetVolumeAllGroup(_AX_VOLUME* pzVolume, int* pnGroup, _AX_ATTRIBUTE*** papzGroup);
/// Id, body, previous and next volume of the body, the two tolerances
/// ("$CoincTol", "$MinCurveLen"; -1 absent), first shell, display attributes
/// 0-2 as bytes (when acDisplay is given) and the name (80 bytes), in that
/// order. Status: 0; 99 naming the first failing callee.
int ax_gtvldt(_AX_VOLUME* pzVolume, int* piId, _AX_BODY** ppzBody, _AX_VOLUME** ppzPrev, _AX_VOLUME** ppzNext,
              double adTol[2], _AX_SHELL** ppzFirstShell, char* acDisplay, char* acName);
