// Groups: attributes of type 3 whose record 0 is the name and whose attribute
// uses (list 28) point to the members.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

/// The group's name into an 80-byte buffer. Status: 0; 1 "NULL pointer"; 2
/// "ax_GetAttrType"; 3 "This is not Group Element"; 4 "ax_CopyAttrData" (also
/// a name above 88 characters); length - 79 "Bytes_owerwrite" (80 or more).
int ax_GetGroupName(_AX_ATTRIBUTE* pzGroup, char* acName);
/// The name (optional), the member count, and the members' type codes (0, 2,
/// 4, 6, 9 or 14) and handles (both optional, ax_calloc, freed with ax_free).
/// Status: 0; 1 "Error in ax_GetGroupName" or "NULL pointer"; 2 the list's code
/// ("ax_GetAttrAttrUseListP"); 3, 4 "ax_calloc"; 5 the walk's code
/// ("ax_DoForAllWithData"; a member of another kind).
int ax_gtgrdt(_AX_ATTRIBUTE* pzGroup, char* acName, int* pnMember, uint8_t** paeType, void*** papMember);
