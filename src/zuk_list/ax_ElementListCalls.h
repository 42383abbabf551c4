// The public element calls over the list access table that the access layer
// needs: the element type code of a handle and the owner of an element in a list.
#pragma once

#include <cstdint>

/// The type code byte at the head of the element.
/// Status: 0; 1 "Illegal input(elmp)" null element; 2 "Illegal input(type)"
/// null output (nothing written then).
int ax_GetElementType(const void* pElement, uint8_t* peType);

/// The owner of pElement in its list of type iListType, null when it is in no
/// such list. Status: 0; 1 "NULL pointer" for a null element or output; 99 no
/// list object for the type ("ax_GetListInterface") or the list failed (logged
/// by the list).
int ax_GetParentElement(void* pElement, int iListType, void** ppParent);
