// The list objects of the attributes of the model (list type 29), of a body (30)
// and of an assembly (41): the data-model owner's attribute order seen as a list.
#pragma once

#include "zuk_list/KliListInterface.h"

namespace zuk {

/// Members are attribute handles (object headers of KxmAttribute); an owner is
/// the model, body or assembly record whose data-model attribute owner
/// (ax_GetAttrOwnerYrf3AttributeOwner) holds the attributes in its scope. The
/// data-model order is linear and is read as a ring: the next of the last
/// attribute is the first. An owner without data-model owner has no attributes.
/// Every operation throws on failure after logging under
/// "KacAttributeList::<operation>".
class KacAttributeList : public KliListInterface {
 public:
  explicit KacAttributeList(int iListType) : m_iListType(iListType) {}
  int GetListType() const override { return m_iListType; }
  /// The kernel record of the attribute's data-model owner; null without one.
  void* GetParentElement(void* pElement) const override;
  void* GetNextElement(void* pElement) const override;
  void* GetPrevElement(void* pElement) const override;
  void* GetFirstElement(void* pOwner) const override;
  int GetElementNumber(void* pOwner) const override;
  /// The inserts refuse an attribute that has an owner already
  /// ("pzAttr->GetElementOwner().IsNull()").
  void PushFront(void* pElement, void* pOwner) const override;
  void PushBack(void* pElement, void* pOwner) const override;
  void InsertBefore(void* pElement, void* pReference) const override;
  /// Inserts before the reference's ring successor: after the last attribute
  /// the new one becomes the first.
  void InsertAfter(void* pElement, void* pReference) const override;
  /// The data-model owner keeps its own order: nothing changes.
  void SetFirstElement(void* pElement) const override;
  /// Takes the attribute out of its owner's scope, which lets go of its
  /// reference (callers hold or lock it). True when it was the only one.
  bool RemoveFromList(void* pElement) const override;
  /// The exchange with both attributes held meanwhile.
  void Swap(void* pzLink0, void* pzLink1) const override;

  /// Live walk: the next attribute is read after the step, so the step must
  /// not detach the attribute it is given; deleted attributes are skipped.
  int DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                         int iProgressStart, int iProgressEnd) const override;
  /// Snapshot walk: an attribute detached or deleted by an earlier step is
  /// skipped.
  int DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                                int iProgressStart, int iProgressEnd) const override;
  /// The snapshot walk, which checks each attribute already.
  int DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                     void* pUserData, int iProgressStart, int iProgressEnd) const override;

 private:
  int m_iListType;
};

}  // namespace zuk
