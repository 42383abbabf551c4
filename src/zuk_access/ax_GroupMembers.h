// The members a group holds through its attribute uses, gathered into arrays
// the caller sizes, and the hand-over of such arrays to the caller.
#pragma once

#include <cstdint>

#include "zuk_utility/ax_free.h"

struct AxGroupMembers {
  int32_t n = 0;
  int32_t nCapacity = 0;
  uint8_t* aeType = nullptr;
  void** apElement = nullptr;
};

/// The element of one attribute use added with its type, as a do-for-all step.
/// Status: 0; 1 the use's element, 2 its type not read; 3 "Invalid element type
/// for group member" for a kind a group does not hold or no room left. Each
/// failure is reported under acName and acSrc, the caller's step.
int ax_AddGroupMember(void* pAtu, AxGroupMembers& zMembers, const char* acName, const char* acSrc);

/// *ppOut takes the array when the caller asks for it; otherwise it is freed.
template <class T>
void ax_HandOverOrFree(T** ppOut, T*& pHeld) {
  if (ppOut != nullptr) {
    *ppOut = pHeld;
    pHeld = nullptr;
  }
  ax_free(&pHeld);
}
