// Test helpers: the members of a kernel list, their number and membership, read
// through the element-list layer, for tests that check what a list holds after an edit.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_free.h"

namespace test {

/// The members of the owner's list of the type, in list order; empty (with a
/// test failure) when the list cannot be read.
inline std::vector<void*> ListMembers(void* pOwner, int iListType) {
  int nElement = -1;
  void** apElement = nullptr;
  EXPECT_EQ(ax_GetAllElement(pOwner, iListType, &nElement, &apElement), 0);
  std::vector<void*> vec(apElement, apElement + (apElement != nullptr && nElement > 0 ? nElement : 0));
  ax_free(&apElement);
  return vec;
}

/// The number of members of the owner's list of the type; -1 when it cannot be read.
inline int ListCount(void* pOwner, int iListType) {
  int n = 0;
  return ax_GetAllElement(pOwner, iListType, &n, nullptr) == 0 ? n : -1;
}

/// Whether the element is a member of the owner's list of the type; false when
/// the list cannot be read.
inline bool ListHolds(void* pOwner, int iListType, const void* pElement) {
  int n = 0;
  void** ap = nullptr;
  if (ax_GetAllElement(pOwner, iListType, &n, &ap) != 0) return false;
  bool bFound = false;
  for (int i = 0; i < n; ++i) bFound = bFound || ap[i] == pElement;
  ax_free(&ap);
  return bFound;
}

}  // namespace test
