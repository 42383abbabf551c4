// The list objects of a body's primitives (list type 15) and histories (16):
// rings through the links in the records, their controls in the body record.
#pragma once

#include "zuk_env/KliZukListOldImpl.h"

namespace zuk {

/// The record ring of KliZukListOldImpl. A member that joins a body has its
/// data-model representative (when it has one) attached to the body's B-rep
/// representation; the record links stay changed when that step fails.
class KacBodyChildList : public KliZukListOldImpl {
 public:
  explicit KacBodyChildList(int iListType) : KliZukListOldImpl(iListType) {}
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  void InsertBefore(void* pElement, void* pReference) const override;
  void InsertAfter(void* pElement, void* pReference) const override;
  bool RemoveFromList(void* pElement) const override;

  /// Attaches the element's representative to the body's B-rep representation;
  /// false when the element has none. Throws (under "st_GetBrep")
  /// "ax_GetBodyYrf3CompRep", "!pzRep.IsNull()" and
  /// "pzRep->GetCompRepType() == KelCompRep::BREP_TYPE".
  bool AttachInYrf3(void* pElement, void* pBody) const;
  /// Detaches the element's representative; false when it has none.
  bool DetachInYrf3(void* pElement) const;
};

}  // namespace zuk
