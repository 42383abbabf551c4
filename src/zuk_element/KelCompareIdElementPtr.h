// Orderings of element handles by element id for sorted containers, so that
// every walk over a set or map of elements has the same order in every run.
#pragma once

#include <cstdint>
#include <utility>

namespace zuk {

/// Strict weak ordering by the element id (ax_getidx), smaller first; a null
/// handle has the key -1. Different handles with equal ids are equivalent.
/// Throws KxuRuntimeError "ax_getidx( pzElem, &iId ) == 0" for an unreadable id.
struct KelCompareIdElementPtr {
  /// The key of one handle.
  static int32_t GetKey(const void* pzElem);
  bool operator()(const void* pzElem0, const void* pzElem1) const { return GetKey(pzElem0) < GetKey(pzElem1); }
};

/// The same by (id of the element's body, id of the element): body id first.
/// A null handle has the key (-1, -1), an element without body the body id -1.
/// Throws "ax_GetElementBody( pzElem, &pzBody ) == 0" when the body lookup
/// fails (a negative answer counts as no body).
struct KelCompareBodyIdElementPtr {
  static std::pair<int32_t, int32_t> GetKey(void* pzElem);
  bool operator()(const void* pzElem0, const void* pzElem1) const {
    return GetKey(const_cast<void*>(pzElem0)) < GetKey(const_cast<void*>(pzElem1));
  }
};

}  // namespace zuk
