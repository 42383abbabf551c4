// The element calls that walk one owner's list: its first member, the members
// beside an element, and a do-for-all over a snapshot of the list.
#pragma once

#include "zuk_list/KliListInterface.h"

/// Status: 0 and the element (null at the end or for an empty list); 1 "NULL
/// pointer" for a null owner/element or output; 99 no list object for the type
/// ("ax_GetListInterface") or the list failed (logged by the list).
int ax_GetFirstElement(void* pOwner, int iListType, void** ppElement);
int ax_GetNextElement(void* pElement, int iListType, void** ppElement);
int ax_GetPrevElement(void* pElement, int iListType, void** ppElement);

/// Calls pfFunc on each member of pOwner's list in list order, over a snapshot
/// taken first, so the callback may change the list. A non-zero callback result
/// ends the walk and is returned (iErrorMode is accepted for the callers' sake;
/// every mode stops at the first failure). Status otherwise: 0; the code of
/// ax_GetAllElement when the snapshot fails.
int ax_DoForAllWithData(void* pOwner, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode, void* pUserData);
