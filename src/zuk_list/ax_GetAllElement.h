// The public snapshot of one owner's list: its member count and, when asked
// for, a block of its members that the caller frees with ax_free.
#pragma once

/// Sets *pnElement to 0 and *papElement (when given) to null first.
/// Status: 0; 1 "NULL pointer" for a null pnElement; 2 "NULL pointer" (pushed)
/// for a null owner; 99 no list object for the type, or the list failed (logged
/// by the list).
int ax_GetAllElement(void* pOwner, int iListType, int* pnElement, void*** papElement);
