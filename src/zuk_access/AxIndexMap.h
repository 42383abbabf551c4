// The index map of an element index table: element handles by their 32-bit
// index, hashed so that lookups stay constant-time in bodies of many elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

/// Several elements may share an index. Among them the order is the one an
/// ordered multimap would keep if each new entry went before the existing
/// entries of its index: Find gives the element added last.
class AxIndexMap {
 public:
  /// Inserts before the existing entries of the index; false (nothing done)
  /// when the element is already entered under it.
  bool Insert(int32_t iIndex, void* pElement);
  /// Removes the element's entry under the index; false when there is none.
  bool Erase(int32_t iIndex, const void* pElement);
  /// The first element under the index, null when there is none.
  void* Find(int32_t iIndex) const;
  /// Number of entries (elements, counted once per index they are under).
  std::size_t Size() const { return m_nEntries; }
  bool IsEmpty() const { return m_nEntries == 0; }
  /// Calls fnVisit for every entry in ascending index order, equal indices in
  /// entry order. The walk is over a snapshot, so fnVisit may change the map.
  void ForEachAscending(const std::function<void(int32_t, void*)>& fnVisit) const;
  /// The entry of the largest index (the last one under it); false when empty.
  bool GetLast(int32_t* piIndex, void** ppElement) const;

 private:
  std::unordered_map<int32_t, std::vector<void*>> m_mapEntries;
  std::size_t m_nEntries = 0;
};
