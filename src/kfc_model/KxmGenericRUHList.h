// Generic relations between elements: an element's hooks, one per meaning code,
// each holding the relations in which the element is master and those in which it is slave.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmGenericRUHListIterator.h"
#include "kfc_model/KxmLinkedList.h"
#include "kfc_model/KxmReadableGruhList.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"

// A generic relation is an ordered, named (meaning code), directed link from a
// master element to a slave element. One relation object sits in two lists at
// once: the master list of the master element's hook and the slave list of the
// slave element's hook of the same code, through its two node bases.
//
//   KxmGenericRUHList* pList = pMaster->GetGenericRUHList();
//   pList->MakeRelation(pSlave, iCode, false, true, nullptr, nullptr, false, false);
//   // pSlave now lives at least as long as the relation (hold slave)
//   pList->RemoveRelation(pSlave, iCode);
//
// The list never allocates anything but its hooks and relations, and owns both:
// hooks go when both their lists are empty (CleanHook) or with the list;
// relations go with the removal operations or when either element's list goes.

namespace kfc {

class KxmArchive;
class KxmElement;
class KxmGenericRUHList;
class KxmGenericRUHListObserver;
class KxmGenericRUHListRelation;
class KxmObjectFamily;
class KxmGenericRUHListRelationHook;

/// Empty marker base of the list's classes.
class KxmGenericRUHListDef {};

using KxmGenericRUHListHookList =
    KxmLinkedList<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0>;
using KxmGenericRUHListHookNode =
    KxmLinkedListNode<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0>;
using KxmGenericRUHListMasterList =
    KxmLinkedList<KxmGenericRUHListRelationHook, KxmGenericRUHListRelation, KxmGenericRUHListObserver, 0>;
using KxmGenericRUHListMasterNode =
    KxmLinkedListNode<KxmGenericRUHListRelationHook, KxmGenericRUHListRelation, KxmGenericRUHListObserver, 0>;
using KxmGenericRUHListSlaveList =
    KxmLinkedList<KxmGenericRUHListRelationHook, KxmGenericRUHListRelation, KxmGenericRUHListObserver, 1>;
using KxmGenericRUHListSlaveNode =
    KxmLinkedListNode<KxmGenericRUHListRelationHook, KxmGenericRUHListRelation, KxmGenericRUHListObserver, 1>;

/// The hooks of the three lists. Changing a relation list first announces the
/// change of both elements (KxmObject::NotifyChanged; the other end only once
/// its side is linked); linking takes the reference of a held end, unlinking
/// gives it up, which may delete that element. The hook list has no hooks.
class KxmGenericRUHListObserver {
 public:
  static void OnPreInsert(KxmGenericRUHListHookList*, KxmGenericRUHListHookNode*) {}
  static void OnPostInsert(KxmGenericRUHListHookList*, KxmGenericRUHListHookNode*) {}
  static void OnPreErase(KxmGenericRUHListHookList*, KxmGenericRUHListHookNode*) {}
  static void OnPostErase(KxmGenericRUHListHookList*, KxmGenericRUHListHookNode*) {}
  static void OnPreMove(KxmGenericRUHListHookNode*, KxmGenericRUHListHookNode*) {}
  static void OnPostMove(KxmGenericRUHListHookNode*, KxmGenericRUHListHookNode*) {}

  static void OnPreInsert(KxmGenericRUHListMasterList* pList, KxmGenericRUHListMasterNode* pNode);
  static void OnPostInsert(KxmGenericRUHListMasterList* pList, KxmGenericRUHListMasterNode* pNode);
  static void OnPreErase(KxmGenericRUHListMasterList* pList, KxmGenericRUHListMasterNode* pNode);
  static void OnPostErase(KxmGenericRUHListMasterList* pList, KxmGenericRUHListMasterNode* pNode);
  static void OnPreMove(KxmGenericRUHListMasterNode*, KxmGenericRUHListMasterNode*) {}
  static void OnPostMove(KxmGenericRUHListMasterNode*, KxmGenericRUHListMasterNode*) {}

  static void OnPreInsert(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode);
  static void OnPostInsert(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode);
  static void OnPreErase(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode);
  static void OnPostErase(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode);
  static void OnPreMove(KxmGenericRUHListSlaveNode*, KxmGenericRUHListSlaveNode*) {}
  static void OnPostMove(KxmGenericRUHListSlaveNode*, KxmGenericRUHListSlaveNode*) {}
};

/// One relation, linked into its master's hook (master node) and its slave's
/// hook (slave node). It starts with an element head of type 15, so that element
/// handles of the kernel can name it. Made by KxmGenericRUHList::MakeRelation and
/// owned by its two lists together; its destructor unlinks it from both.
class KxmGenericRUHListRelation : public KxmGenericRUHListMasterNode,
                                  public KxmGenericRUHListSlaveNode,
                                  public KxmGenericRUHListDef,
                                  public KxmYrf2ElementHeadInfo {
 public:
  static constexpr uint8_t kElementTypeCode = 15;

  KxmGenericRUHListRelation(bool bHoldMaster, bool bHoldSlave);
  /// Removes the master node, then the slave node, each with its observers; a
  /// failure is reported ("unexpected exception"), not thrown.
  ~KxmGenericRUHListRelation() override;

  /// The relation behind a node. Throws "!pNode->IsDummyNode()" for a list's sentinel.
  static KxmGenericRUHListRelation* FromMasterNode(KxmGenericRUHListMasterNode* pNode);
  static KxmGenericRUHListRelation* FromSlaveNode(KxmGenericRUHListSlaveNode* pNode);

  KxmGenericRUHListMasterNode* GetMasterNode() { return this; }
  KxmGenericRUHListSlaveNode* GetSlaveNode() { return this; }
  bool IsLinkedAsMaster() const { return KxmGenericRUHListMasterNode::GetLinkedList() != nullptr; }
  bool IsLinkedAsSlave() const { return KxmGenericRUHListSlaveNode::GetLinkedList() != nullptr; }

  /// The hooks that hold the two nodes; null for a side that is not linked.
  KxmGenericRUHListRelationHook* GetMasterHook() const;
  KxmGenericRUHListRelationHook* GetSlaveHook() const;
  /// The two elements; null for a side that is not linked.
  KxmElement* GetMasterElement() const;
  KxmElement* GetSlaveElement() const;
  /// The meaning code of the hooks that hold the relation. Throws
  /// "pzHook != NULL" when neither side is linked.
  int32_t GetMeaningCode() const;

  /// While linked on the master side the relation holds one reference to the
  /// master element; likewise for the slave side.
  bool m_bHoldMaster;
  bool m_bHoldSlave;
};

/// The relations of one meaning code of one element: the master list (the
/// element is master) and the slave list (it is slave), each in its own order.
/// Made by KxmGenericRUHList::PrepareRelationHook and owned by the list.
class KxmGenericRUHListRelationHook : public KxmGenericRUHListHookNode,
                                      public KxmGenericRUHListMasterList,
                                      public KxmGenericRUHListSlaveList,
                                      public KxmGenericRUHListDef {
 public:
  explicit KxmGenericRUHListRelationHook(int32_t nMeaningCode);
  /// RemoveAllRelation, then the two lists go and the hook unlinks itself.
  ~KxmGenericRUHListRelationHook() override;

  /// The hook that embeds a relation list.
  static KxmGenericRUHListRelationHook* FromMasterList(KxmGenericRUHListMasterList* pList);
  static KxmGenericRUHListRelationHook* FromSlaveList(KxmGenericRUHListSlaveList* pList);

  int32_t GetMeaningCode() const { return m_nMeaningCode; }
  /// The list that holds the hook, and its element; null while the hook is not linked.
  KxmGenericRUHList* GetGenericRUHList() const;
  KxmElement* GetOwnerElement() const;

  KxmGenericRUHListMasterList& GetMasterList() { return *this; }
  KxmGenericRUHListSlaveList& GetSlaveList() { return *this; }
  uint64_t GetMasterCount() const { return KxmGenericRUHListMasterList::GetCount(); }
  uint64_t GetSlaveCount() const { return KxmGenericRUHListSlaveList::GetCount(); }
  /// Null when that list is empty.
  KxmGenericRUHListRelation* GetFirstMasterRelation() const { return KxmGenericRUHListMasterList::GetFirst(); }
  KxmGenericRUHListRelation* GetLastMasterRelation() const { return KxmGenericRUHListMasterList::GetLast(); }
  KxmGenericRUHListRelation* GetFirstSlaveRelation() const { return KxmGenericRUHListSlaveList::GetFirst(); }
  KxmGenericRUHListRelation* GetLastSlaveRelation() const { return KxmGenericRUHListSlaveList::GetLast(); }

  /// Links the relation's master node before pPos (null: at the end), with observers.
  void InsertMasterRelation(KxmGenericRUHListRelation* pPos, KxmGenericRUHListRelation* pRelation);
  /// The same on the slave list, through the relations' slave nodes.
  void InsertSlaveRelation(KxmGenericRUHListRelation* pPos, KxmGenericRUHListRelation* pRelation);
  /// Unlinks the relation from the master list (observers run) and deletes it
  /// when it is no longer linked on the slave side either.
  void DetachMasterRelation(KxmGenericRUHListRelation* pRelation);
  void DetachSlaveRelation(KxmGenericRUHListRelation* pRelation);
  /// Deletes every master (slave) relation, first one first; false when there was none.
  bool RemoveAllMasterRelation();
  bool RemoveAllSlaveRelation();
  /// Both of the above; returns the slave side's answer.
  bool RemoveAllRelation();
  /// The relation between this hook's master list and pSlaveHook's slave list,
  /// found by walking the shorter of the two; null when there is none.
  /// Throws "pSlaveHook != NULL" and "GetMeaningCode() == pSlaveHook->GetMeaningCode()".
  KxmGenericRUHListRelation* FindRelationInMaster(KxmGenericRUHListRelationHook* pSlaveHook) const;

 private:
  int32_t m_nMeaningCode;
};

/// An element's generic relations, grouped into hooks in strictly ascending
/// meaning code (signed compare), at most one hook per code. Created by the
/// element on first use and deleted with it. Every operation reports failures
/// under "KxmGenericRUHList::<operation>" and rethrows.
class KxmGenericRUHList : public KxmGenericRUHListHookList, public KxmGenericRUHListDef {
 public:
  /// Throws "pzOwnerElement != NULL".
  explicit KxmGenericRUHList(KxmElement* pzOwnerElement);
  /// Deletes every relation of the element, on both sides.
  ~KxmGenericRUHList() override;

  KxmElement* GetOwnerElement() const { return m_pOwnerElement; }

  /// The first hook whose code is not below nMeaningCode; null: none (append).
  KxmGenericRUHListRelationHook* FindPosToInsert(int32_t nMeaningCode) const;
  /// The hook of the code, or null.
  KxmGenericRUHListRelationHook* FindRelationHook(int32_t nMeaningCode) const;
  /// The hook of the code, made and put in place when missing.
  KxmGenericRUHListRelationHook* PrepareRelationHook(int32_t nMeaningCode);
  /// Deletes pHook when both its lists are empty.
  void CleanHook(KxmGenericRUHListRelationHook* pHook);

  /// The relation with this element as master and pzSlave as slave under the
  /// code. An existing one is reused, with its hold flags unchanged, and moved
  /// before the given positions when the move flags say so (null: to the end).
  /// A new one is linked before pMasterPos in the master list and before
  /// pSlavePos in the slave list. Throws "!pzSlaveElement.IsNull()".
  KxmGenericRUHListRelation* MakeRelation(const KxmSmartPtr<KxmElement>& pzSlaveElement, int32_t nMeaningCode,
                                          bool bHoldMaster, bool bHoldSlave, KxmGenericRUHListRelation* pMasterPos,
                                          KxmGenericRUHListRelation* pSlavePos, bool bMoveMasterSide,
                                          bool bMoveSlaveSide);
  /// The relation with this element as master and pzSlave as slave, or null.
  /// Creates no list on the slave.
  KxmGenericRUHListRelation* FindMasterRelation(const KxmSmartPtr<KxmElement>& pzSlaveElement,
                                                int32_t nMeaningCode) const;
  /// Deletes that relation and the hooks it leaves empty on both elements.
  /// False when there was none. Throws "!pzSlaveElement.IsNull()".
  bool RemoveRelation(const KxmSmartPtr<KxmElement>& pzSlaveElement, int32_t nMeaningCode);
  /// Deletes every relation of the code in which this element is master (slave)
  /// and this element's hook when it becomes empty; the other elements keep
  /// their hooks of the code, empty or not. False when none was removed.
  bool RemoveMasterRelationByMeaningCode(int32_t nMeaningCode);
  bool RemoveSlaveRelationByMeaningCode(int32_t nMeaningCode);
  /// Deletes every hook with all its relations, on both sides.
  void RemoveAllRelation();

  /// First or last relation of that side and code; null when there is none.
  KxmGenericRUHListRelation* GetFirstMasterRelation(int32_t nMeaningCode) const;
  KxmGenericRUHListRelation* GetLastMasterRelation(int32_t nMeaningCode) const;
  KxmGenericRUHListRelation* GetFirstSlaveRelation(int32_t nMeaningCode) const;
  KxmGenericRUHListRelation* GetLastSlaveRelation(int32_t nMeaningCode) const;
  /// The last relation of that side in the hook of the greatest code that has one.
  KxmGenericRUHListRelation* GetWholeLastMasterRelation() const;
  KxmGenericRUHListRelation* GetWholeLastSlaveRelation() const;

  /// Number of relations of the code on the chosen sides; 0 without a hook.
  uint64_t GetListSize(int32_t nMeaningCode, bool bIncludeMaster, bool bIncludeSlave) const;
  /// The same over every hook.
  uint64_t GetWholeListSize(bool bIncludeMaster, bool bIncludeSlave) const;

  /// Iterator at the first relation of the whole list on the chosen sides; the
  /// end iterator when there is none.
  KxmGenericRUHListIterator GetWholeBeginIterator(bool bIncludeMaster, bool bIncludeSlave);
  /// Read-only view of one side of one code.
  KxmReadableGruhList GetReadableGruhList(int32_t nMeaningCode, bool bMasterSide);

  /// Appends the meaning code of every hook of the element, ascending; an
  /// element without a list adds nothing.
  static void GetAllMeaningCodes(const KxmElement* pzElement, std::vector<int32_t>& vecMeaningCodes);

  /// Writes or reads the element's relations; called by the owning element
  /// after its own "a list follows" byte. Storing: per hook its code and its
  /// master and slave entries (flags byte, other element), an entry omitted
  /// (0 and a null reference) when the other element is deleted or the master's
  /// plug-in refuses the link. In the object pass of a file archive nothing is
  /// written: the elements that relations hold are handed to the archive.
  /// Loading makes each relation from whichever end is read first and puts it
  /// at the end of the list of the end being read; relations made before a
  /// failure stay.
  /// Loading drops hold flags that would close a cycle of elements keeping
  /// each other alive (a relation holding both its ends, or its only element):
  /// nothing could release such elements.
  void Serialize(KxmArchive& ar);

  /// Called by the family this list registered with when the family goes or
  /// takes the list out.
  void ForgetObjectFamily() { m_pzFamily = nullptr; }

 private:
  // A list with relations is registered with its element's family, so that the
  // session's release reaches elements that only relations keep alive.
  void SyncObjectFamily();
  void StoreRelations(KxmArchive& ar);
  void CollectHeldElements(KxmArchive& ar);
  void LoadRelations(KxmArchive& ar);
  // Unlinks and deletes every hook; the element's reference is not touched.
  void DeleteAllHooks();

  KxmElement* m_pOwnerElement;
  KxmObjectFamily* m_pzFamily = nullptr;
};

}  // namespace kfc
