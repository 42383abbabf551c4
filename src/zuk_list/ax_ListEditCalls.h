// The public calls that put an element into a list or reorder a list: each
// edit goes through the type's list object, and an insert releases the lock
// that the element's removal took.
#pragma once

/// Makes pElement, a member of pOwner's list of type iListType, its first
/// member without changing the circular order.
/// Status: 0; 1 "NULL pointer" for a null owner or element, or "Parents of
/// elements are different" when pElement is not in pOwner's list (nothing
/// changed); the failed code of ax_GetParentElement; 99 no list object for the
/// type ("ax_GetListInterface") or the list failed (logged by the list).
int ax_SetFirstElement(void* pOwner, int iListType, void* pElement);

/// Appends (prepends) pElement to pOwner's list of type iListType, then
/// releases its removal lock (ax_UnlockElementForListInterface).
/// Status: 0; 99 no list object for the type, the list failed (logged by the
/// list, e.g. a null argument), or the unlock failed (the element stays linked).
int ax_PushBack(void* pElement, void* pOwner, int iListType);
int ax_PushFront(void* pElement, void* pOwner, int iListType);

/// Inserts pElement after (before) pReference in pReference's list of type
/// iListType, then releases its removal lock against its new owner.
/// Statuses as ax_PushBack.
int ax_InsertAfter(void* pElement, void* pReference, int iListType);
int ax_InsertBefore(void* pElement, void* pReference, int iListType);

/// Exchanges the places of two members of one list of type iListType.
/// Status: 0; 99 no list object for the type or the list failed.
int ax_Swap(void* pElement0, void* pElement1, int iListType);
