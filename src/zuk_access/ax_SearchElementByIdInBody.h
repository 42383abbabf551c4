// The search of one body for an element of a kind by its id, and its entries in
// the element-check table of the body lists 8 to 16.
#pragma once

#include <cstdint>

/// Kinds 0, 2, 4, 5, 6, 8, 9 and 14 (attributes) ask the body's index table of
/// the kind; 12 and 13 walk the body's primitive or history list (15, 16) by id.
/// Status: 0 found (*ppElm set); 1 "NULL output" for a null ppElm; 2 not in the
/// body's index table; 1 for a primitive or history not found; 99 "Invalid Type"
/// for any other kind (1, 3, 7, 10, 11 and everything outside 0..14) and after
/// a failed table lookup.
int ax_SearchElementByIdInBody(void* pBody, int iType, int32_t iId, void** ppElm);

/// The element-check entry of the body list of element type kType.
template <int kType>
int st_CheckIndexInBody(void* pBody, int32_t iId, void** ppElm) {
  return ax_SearchElementByIdInBody(pBody, kType, iId, ppElm);
}
