// The list objects of list types 8 to 14: all elements of one kind in a body,
// walked through the back net of the body's component representation.
#pragma once

#include "zuk_env/KliListInterfaceImpl.h"

namespace zuk {

/// List type N: the vertices (8), edges (9), trimmed surfaces (10), loops (11),
/// faces (12), shells (13) or volumes (14) of a body. The owner is the kernel
/// body record, whose component representation's scope keeps the back net; the
/// members are the object headers of the elements. The parent of a member is
/// the body record that its back net's representation carries, null when the
/// member is in no back net.
template <int N>
class KliBodyListInterfaceImpl final : public KliListInterfaceImplBase {
 public:
  KliBodyListInterfaceImpl() = default;
  ~KliBodyListInterfaceImpl() override = default;

  int GetListType() const override { return N; }
  void* GetParentElement(void* pElement) const override;
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  int GetElementNumber(void* pOwner) const override;
  /// An element in no representation joins the body's first (as a scope child
  /// when it has no uses, or a volume; else into the back net only).
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  void InsertBefore(void* pElement, void* pReference) const override;
  void InsertAfter(void* pElement, void* pReference) const override;
  void SetFirstElement(void* pElement) const override;
  /// Takes the element out of the back net and, but for loops and shells, out
  /// of the representation's scope (which may delete it: the caller keeps it
  /// locked). True when the body has no element of the kind left; false, and
  /// nothing changed, for an element in no back net.
  bool RemoveFromList(void* pElement) const override;
};

extern template class KliBodyListInterfaceImpl<8>;
extern template class KliBodyListInterfaceImpl<9>;
extern template class KliBodyListInterfaceImpl<10>;
extern template class KliBodyListInterfaceImpl<11>;
extern template class KliBodyListInterfaceImpl<12>;
extern template class KliBodyListInterfaceImpl<13>;
extern template class KliBodyListInterfaceImpl<14>;

}  // namespace zuk
