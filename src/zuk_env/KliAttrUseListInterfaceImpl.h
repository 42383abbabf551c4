// The list objects of the attribute uses: those attached to one element (list
// types 17 to 27, 32 to 34, 39, 40) and those of one attribute (28).
#pragma once

#include "zuk_env/KliListInterfaceImpl.h"

namespace zuk {

/// List type N. A member handle is the element head inside the attribute-use
/// relation (type code 15); a handle of another code, or null ("pzLinkType"),
/// is refused. An owner handle is any kernel element record, refused only when
/// null ("pzListType"). For 28 the owner is an attribute and the members are
/// its "$RelElem" relations; otherwise the owner is the described element and
/// the members are its slave relations whose master is an attribute.
template <int N>
class KliAttrUseListInterfaceImpl final : public KliListInterfaceImplBase {
 public:
  KliAttrUseListInterfaceImpl() = default;
  ~KliAttrUseListInterfaceImpl() override = default;

  int GetListType() const override { return N; }
  /// The kernel handle of the described element (of the attribute for 28);
  /// a use without one fails with "!pzAttrUseOwner.IsNull()".
  void* GetParentElement(void* pElement) const override;
  /// Ring neighbours; null for a use without owner (28: "pzHook != 0").
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  /// Counted by walking the ring (28: the attribute's stored count).
  int GetElementNumber(void* pOwner) const override;
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  /// Before the first use makes the member the first.
  void InsertBefore(void* pElement, void* pReference) const override;
  /// After the last use appends the member once.
  void InsertAfter(void* pElement, void* pReference) const override;
  /// Attribute uses have no movable start: nothing changes.
  void SetFirstElement(void* pElement) const override;
  /// Detaches the use from its owner's hook of its meaning code; false for a
  /// use without owner. True when that hook holds no use of this side any more
  /// (uses of other codes may remain); an emptied hook is deleted.
  bool RemoveFromList(void* pElement) const override;
  /// The plain exchange: a use is no counted object to keep alive.
  void Swap(void* pzLink0, void* pzLink1) const override;
};

extern template class KliAttrUseListInterfaceImpl<17>;
extern template class KliAttrUseListInterfaceImpl<18>;
extern template class KliAttrUseListInterfaceImpl<19>;
extern template class KliAttrUseListInterfaceImpl<20>;
extern template class KliAttrUseListInterfaceImpl<21>;
extern template class KliAttrUseListInterfaceImpl<22>;
extern template class KliAttrUseListInterfaceImpl<23>;
extern template class KliAttrUseListInterfaceImpl<24>;
extern template class KliAttrUseListInterfaceImpl<25>;
extern template class KliAttrUseListInterfaceImpl<26>;
extern template class KliAttrUseListInterfaceImpl<27>;
extern template class KliAttrUseListInterfaceImpl<28>;
extern template class KliAttrUseListInterfaceImpl<32>;
extern template class KliAttrUseListInterfaceImpl<33>;
extern template class KliAttrUseListInterfaceImpl<34>;
extern template class KliAttrUseListInterfaceImpl<39>;
extern template class KliAttrUseListInterfaceImpl<40>;

}  // namespace zuk
