// Finding the member of one owner's list by its element id, and the
// per-list-type adapters of that search for the element-check table.
#pragma once

#include <cstdint>

/// Searches pOwner's list of type iListType from its first member for the
/// first element whose id is iId.
/// Status: 0 found (*ppElm set); 1 "NULL pointer" for a null ppElm; 2 not found
/// (*ppElm untouched); 99 no list object for the type ("ax_GetListInterface")
/// or the walk failed.
int ax_FindElementById(void* pOwner, int32_t iListType, int32_t iId, void** ppElm);

/// The check-table entry of list type 0: vertex uses carry no id of their own,
/// so nothing is found. Sets *ppElm to null when given; always 1.
int st_CheckIndexNone(void* pOwner, int32_t iId, void** ppElm);

/// The check-table entry of a list type searched by walking the list.
template <int32_t kListType>
int st_CheckIndexInList(void* pOwner, int32_t iId, void** ppElm) {
  return ax_FindElementById(pOwner, kListType, iId, ppElm);
}
