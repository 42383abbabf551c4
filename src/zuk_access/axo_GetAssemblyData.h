// Queries of the version-1 assembly form, where assemblies, instances and
// groups are attributes (types 4, 5 and 3) linked through attribute uses.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// Record 0 of each is its name; an instance's records 1 to 4 hold its 4 x 3
// placement, three reals each. List 28 of an attribute: the elements it is
// attached to; list 32: the attributes attached to it. Every failure is
// reported once under the function's own name (ax_ReportError). Names go into
// a buffer of at least 80 bytes; a longer name is refused with code (length -
// 79) "Bytes_owerwrite". Arrays come from ax_calloc and go back with ax_free;
// a null array output returns the count alone.

/// Status: 0; 1 "NULL pointer"; 2 "ax_CopyAttrData"; length - 79.
int axo_GetAssemblyName(_AX_ATTRIBUTE* pzAssembly, char* acName);
/// Status: 0; 1 "NULL pointer"; 2, 3 "This is not Instance Element"; 4 "ax_CopyAttrData"; length - 79.
int axo_GetInstanceName(_AX_ATTRIBUTE* pzInstance, char* acName);
/// Status: 0; 1 "NULL pointer"; 2 "ax_GetAttrType"; 3 "This is not Group Element"; 4 "ax_CopyAttrData"; length - 79.
int axo_GetGroupName(_AX_ATTRIBUTE* pzGroup, char* acName);

/// The instances the assembly contains (list 28). Status: 0; 1 "NULL pointer";
/// 2 "Error in ax_GetAttrType"; 3 "This is not Assembly Attribute"; 4
/// "ax_GetAllElement"; 5 "ax_calloc"; 6 "ax_DoForAllWithData".
int axo_GetAssemblyInstance(_AX_ATTRIBUTE* pzAssembly, int32_t* pnInstance, void*** papInstance);
/// The instances that place the assembly (list 32); codes as axo_GetAssemblyInstance.
int axo_GetAssemblyTransformedInstance(_AX_ATTRIBUTE* pzAssembly, int32_t* pnInstance, void*** papInstance);
/// *pbTop 1 when no instance places the assembly. Status: 0; 1 "ax_GetAttrType"
/// or "NULL pointer"; -1 "This is not assembly" (flag untouched); 2
/// "ax_GetAllElement"; 3 "ax_GetAtuAttribute"; 4 "ax_GetAttrType".
int axo_IsTopAssembly(_AX_ATTRIBUTE* pzAssembly, int32_t* pbTop);

/// What the instance places (an assembly or group), its name and its placement
/// (12 reals, row by row), each optional. Status: 0; 1 type query failed; 2 not
/// an instance, or the name step failed; 4 not exactly one placed element; 5
/// "ax_GetFirstElement"; 6 "ax_GetAtuElement"; 7 "ax_GetElementType"; 8 not an
/// attribute; 9 "ax_GetAttrType"; 10 neither assembly nor group; 11 a placement
/// record that cannot be read or does not hold three reals (placement zeroed).
int axo_GetInstanceData(_AX_ATTRIBUTE* pzInstance, void** ppPlaced, char* acName, double adPlacement[12]);
/// The assemblies that contain the instance (list 32); a null array when none.
/// Status: 0; 1 "NULL pointer"; 11 "ax_GetAllElement"; 12 "ax_calloc"; 21
/// "ax_GetAtuAttribute"; 22 "ax_GetAttrType".
int axo_GetInstanceParents(_AX_ATTRIBUTE* pzInstance, int32_t* pnParent, void*** papParent);
/// The instances that place the group (list 32). Status: 0; 1 "NULL pointer" or
/// "ax_GetAllElement"; 2 "ax_calloc"; 3 "ax_GetAtuAttribute"; 4 "ax_GetAttrType".
int axo_GetGroupAllInstances(_AX_ATTRIBUTE* pzGroup, int32_t* pnInstance, void*** papInstance);
/// The group's name (optional) and members with their element type codes
/// (0, 2, 4, 6, 9 or 14). Status: 0; 1 "Error in axo_GetGroupName" or "NULL
/// pointer"; 2 "ax_GetAttrAttrUseListP"; 3, 4 "ax_calloc"; 5 "ax_DoForAllWithData"
/// (a member of another type).
int axo_gtgrdt(_AX_ATTRIBUTE* pzGroup, char* acName, int32_t* pnMember, uint8_t** paeType, void*** papMember);
