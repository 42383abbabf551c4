// The list objects of list types 0 to 7: the use rings of the B-rep topology,
// walked through each member's many-to-one link to its owner.
#pragma once

#include "zuk_env/KliListInterfaceImpl.h"

namespace zuk {

/// List type N: 0 vertex -> vertex uses, 1 edge -> edge uses, 2 trimmed surface
/// -> faces, 3 loop -> edge uses, 4 face -> loops, 5 face -> face uses, 6 shell
/// -> face uses, 7 volume -> shells. Owners and members are the object headers
/// of the data-model elements; a handle of another type code, or null, is
/// refused with the cast's assertion before anything changes.
///
/// A vertex, edge, trimmed surface or face (lists 0, 1, 2, 5) is held by its
/// uses while it has some, and by its representation's scope while it has none:
/// the first use taken in moves it out of the scope, the last use taken out puts
/// it back into the scope its back net names.
template <int N>
class KliBrepListInterfaceImpl final : public KliListInterfaceImplBase {
 public:
  KliBrepListInterfaceImpl() = default;
  ~KliBrepListInterfaceImpl() override = default;

  int GetListType() const override { return N; }
  void* GetParentElement(void* pElement) const override;
  /// Null for a member without owner; else its ring neighbour.
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  /// The count the owner's relation keeps.
  int GetElementNumber(void* pOwner) const override;
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  /// Before the first member means at the end: the first stays first.
  void InsertBefore(void* pElement, void* pReference) const override;
  /// After the last member means at the end.
  void InsertAfter(void* pElement, void* pReference) const override;
  void SetFirstElement(void* pElement) const override;
  /// False, and nothing changed, for a member without owner.
  bool RemoveFromList(void* pElement) const override;
};

extern template class KliBrepListInterfaceImpl<0>;
extern template class KliBrepListInterfaceImpl<1>;
extern template class KliBrepListInterfaceImpl<2>;
extern template class KliBrepListInterfaceImpl<3>;
extern template class KliBrepListInterfaceImpl<4>;
extern template class KliBrepListInterfaceImpl<5>;
extern template class KliBrepListInterfaceImpl<6>;
extern template class KliBrepListInterfaceImpl<7>;

}  // namespace zuk
