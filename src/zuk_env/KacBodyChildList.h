// The list object of a body's histories (list type 16): a ring through the
// links in the history records, its control in the body record.
#pragma once

#include "zuk_env/KacAssemblyLists.h"

namespace zuk {

/// Circular and doubly linked; the body keeps the first member and the count.
/// A walk ends where the ring comes back to the first member.
class KacBodyChildList : public KacSnapshotList {
 public:
  explicit KacBodyChildList(int iListType) : m_iListType(iListType) {}
  int GetListType() const override { return m_iListType; }
  void* GetParentElement(void* pElement) const override;
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  int GetElementNumber(void* pOwner) const override;
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  void InsertBefore(void* pElement, void* pReference) const override;
  void InsertAfter(void* pElement, void* pReference) const override;
  void SetFirstElement(void* pElement) const override;
  bool RemoveFromList(void* pElement) const override;

 private:
  void InsertBetween(void* pOwner, void* pBefore, void* pAfter, void* pElement) const;
  int m_iListType;
};

}  // namespace zuk
