// The list objects of a body's primitives (list type 15) and histories (16):
// rings through the links in the records, their controls in the body record.
#pragma once

#include "zuk_env/KacAssemblyLists.h"

namespace zuk {

/// Circular and doubly linked; the body keeps the first member and the count.
/// A walk ends where the ring comes back to the first member. A member that
/// joins a body has its data-model representative (when it has one) attached
/// to the body's B-rep representation; the record links stay changed when that
/// step fails.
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

  /// Attaches the element's representative to the body's B-rep representation;
  /// false when the element has none. Throws (under "st_GetBrep")
  /// "ax_GetBodyYrf3CompRep", "!pzRep.IsNull()" and
  /// "pzRep->GetCompRepType() == KelCompRep::BREP_TYPE".
  bool AttachInYrf3(void* pElement, void* pBody) const;
  /// Detaches the element's representative; false when it has none.
  bool DetachInYrf3(void* pElement) const;

 private:
  void LinkBack(void* pElement, void* pOwner) const;
  void InsertBetween(void* pOwner, void* pBefore, void* pAfter, void* pElement) const;
  int m_iListType;
};

}  // namespace zuk
