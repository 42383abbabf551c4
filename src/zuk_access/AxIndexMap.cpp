// The index map of an element index table.
#include "zuk_access/AxIndexMap.h"

#include <algorithm>
#include <utility>

bool AxIndexMap::Insert(int32_t iIndex, void* pElement) {
  std::vector<void*>& vecElements = m_mapEntries[iIndex];
  if (std::find(vecElements.begin(), vecElements.end(), pElement) != vecElements.end()) return false;
  // Usually the only one under its index, so inserting at the front is cheap.
  vecElements.insert(vecElements.begin(), pElement);
  ++m_nEntries;
  return true;
}

bool AxIndexMap::Erase(int32_t iIndex, const void* pElement) {
  const auto it = m_mapEntries.find(iIndex);
  if (it == m_mapEntries.end()) return false;
  std::vector<void*>& vecElements = it->second;
  const auto itElement = std::find(vecElements.begin(), vecElements.end(), pElement);
  if (itElement == vecElements.end()) return false;
  vecElements.erase(itElement);
  if (vecElements.empty()) m_mapEntries.erase(it);
  --m_nEntries;
  return true;
}

void* AxIndexMap::Find(int32_t iIndex) const {
  const auto it = m_mapEntries.find(iIndex);
  return it == m_mapEntries.end() ? nullptr : it->second.front();
}

void AxIndexMap::ForEachAscending(const std::function<void(int32_t, void*)>& fnVisit) const {
  std::vector<std::pair<int32_t, const std::vector<void*>*>> vecKeys;
  vecKeys.reserve(m_mapEntries.size());
  for (const auto& entry : m_mapEntries) vecKeys.emplace_back(entry.first, &entry.second);
  std::sort(vecKeys.begin(), vecKeys.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<int32_t, void*>> vecSnapshot;
  vecSnapshot.reserve(m_nEntries);
  for (const auto& key : vecKeys)
    for (void* pElement : *key.second) vecSnapshot.emplace_back(key.first, pElement);
  for (const auto& entry : vecSnapshot) fnVisit(entry.first, entry.second);
}

bool AxIndexMap::GetLast(int32_t* piIndex, void** ppElement) const {
  if (m_mapEntries.empty()) return false;
  auto itLast = m_mapEntries.begin();
  for (auto it = m_mapEntries.begin(); it != m_mapEntries.end(); ++it)
    if (it->first > itLast->first) itLast = it;
  if (piIndex != nullptr) *piIndex = itLast->first;
  if (ppElement != nullptr) *ppElement = itLast->second.back();
  return true;
}
