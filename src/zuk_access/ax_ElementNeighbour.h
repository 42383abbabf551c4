// The element calls that walk one owner's list: its first member, the members
// beside an element, and the live do-for-all over the list.
#pragma once

#include "zuk_list/KliListInterface.h"

/// Status: 0 and the element (null at the end or for an empty list); 1 "NULL
/// pointer" for a null owner/element or output; 99 no list object for the type
/// ("ax_GetListInterface") or the list failed (logged by the list).
int ax_GetFirstElement(void* pOwner, int iListType, void** ppElement);
int ax_GetNextElement(void* pElement, int iListType, void** ppElement);
int ax_GetPrevElement(void* pElement, int iListType, void** ppElement);

/// The live do-for-all over pOwner's list with load mode 0 and no progress
/// (st_DoForAllWithDataPB): the step must not unlink the element it is given.
/// Result: 0; the first non-zero step result that the error mode stops at
/// (ax_DoForAll.h); 99 for a list type without list object or an exception.
int ax_DoForAllWithData(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData);
