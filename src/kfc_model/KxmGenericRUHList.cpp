// Generic relation lists: hooks in meaning-code order, relations in two lists at
// once, the observers that notify and count, and the list's operations.
#include "kfc_model/KxmGenericRUHList.h"

#include <limits>
#include <memory>
#include <unordered_set>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmRelationReference.h"
#include "kfc_utility/KxuException.h"

namespace KxmGenericRUHList_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmGenericRUHList";

using kfc::KxmElement;
using kfc::KxmGenericRUHListRelation;
using kfc::KxmGenericRUHListRelationHook;

void st_Notify(KxmElement* pzElement) {
  if (pzElement != nullptr) pzElement->NotifyChanged();
}

KxmElement* st_CheckedElement(KxmElement* pzElement) {
  if (pzElement == nullptr) throw kfc::KxuRuntimeError("!pElement.IsNull()", kSrc, __LINE__);
  return pzElement;
}

// Relations and hooks are owned by the lists that link them; they are made and
// deleted only here.
void st_DeleteRelation(KxmGenericRUHListRelation* pRelation) {
  const std::unique_ptr<KxmGenericRUHListRelation> pOwned(pRelation);
}

void st_DeleteHook(KxmGenericRUHListRelationHook* pHook) {
  const std::unique_ptr<KxmGenericRUHListRelationHook> pOwned(pHook);
}

void st_CheckSlave(const kfc::KxmSmartPtr<KxmElement>& pzSlaveElement) {
  if (pzSlaveElement.IsNull()) throw kfc::KxuRuntimeError("!pzSlaveElement.IsNull()", kSrc, __LINE__);
}

using MasterIterator = kfc::KxmLinkedListIterator<kfc::KxmGenericRUHListRelationHook, KxmGenericRUHListRelation,
                                                  kfc::KxmGenericRUHListObserver, 0>;
using SlaveIterator = kfc::KxmLinkedListIterator<kfc::KxmGenericRUHListRelationHook, KxmGenericRUHListRelation,
                                                 kfc::KxmGenericRUHListObserver, 1>;

constexpr uint8_t kHoldMasterBit = 1;
constexpr uint8_t kHoldSlaveBit = 2;

// Undo mementos are the archives without a head: they refer to live objects.
bool st_CarriesUndoMemento(const kfc::KxmArchive& ar) { return ar.IsRawArchive(); }

// In an undo memento a stored relation replaces the one in memory. Takes out
// the relation from pzMaster in zSlave's slave list of the code and returns the
// relation that followed it there (null when it was last or none was found),
// the place where the read relation goes back.
KxmGenericRUHListRelation* st_TakeOutSlaveSide(KxmElement& zSlave, int32_t iCode, const KxmElement* pzMaster) {
  const kfc::KxmGenericRUHList* const pzList = zSlave.GetGenericRUHListIfAny();
  KxmGenericRUHListRelationHook* const pzHook = pzList == nullptr ? nullptr : pzList->FindRelationHook(iCode);
  if (pzHook == nullptr) return nullptr;
  KxmGenericRUHListRelation* const pzFirst = pzHook->GetFirstSlaveRelation();
  KxmGenericRUHListRelation* pzRel = pzFirst;
  for (uint64_t i = 0, n = pzHook->GetSlaveCount(); i < n; ++i) {
    KxmGenericRUHListRelation* const pzNext =
        KxmGenericRUHListRelation::FromSlaveNode(pzRel->kfc::KxmGenericRUHListSlaveNode::GetNextAsRing());
    if (pzRel->GetMasterElement() == pzMaster) {
      st_DeleteRelation(pzRel);
      return pzNext == pzFirst ? nullptr : pzNext;
    }
    pzRel = pzNext;
  }
  return nullptr;
}

// The same on the master side: the relation to pzSlave in zMaster's master list.
KxmGenericRUHListRelation* st_TakeOutMasterSide(KxmElement& zMaster, int32_t iCode, const KxmElement* pzSlave) {
  const kfc::KxmGenericRUHList* const pzList = zMaster.GetGenericRUHListIfAny();
  KxmGenericRUHListRelationHook* const pzHook = pzList == nullptr ? nullptr : pzList->FindRelationHook(iCode);
  if (pzHook == nullptr) return nullptr;
  KxmGenericRUHListRelation* const pzFirst = pzHook->GetFirstMasterRelation();
  KxmGenericRUHListRelation* pzRel = pzFirst;
  for (uint64_t i = 0, n = pzHook->GetMasterCount(); i < n; ++i) {
    KxmGenericRUHListRelation* const pzNext =
        KxmGenericRUHListRelation::FromMasterNode(pzRel->kfc::KxmGenericRUHListMasterNode::GetNextAsRing());
    if (pzRel->GetSlaveElement() == pzSlave) {
      st_DeleteRelation(pzRel);
      return pzNext == pzFirst ? nullptr : pzNext;
    }
    pzRel = pzNext;
  }
  return nullptr;
}

// One stored entry: the flags byte and the element at the other end, or 0 and
// a null reference when the relation may not be stored.
void st_WriteEntry(kfc::KxmArchive& ar, const KxmGenericRUHListRelation& zRelation, KxmElement* pzMaster,
                   KxmElement* pzSlave, KxmElement* pzOther) {
  const kfc::KxmSmartPtr<kfc::KxmObject> pNull;
  bool bOmit = pzOther == nullptr || pzOther->IsDeletedObject();
  // An undo memento restores what memory held, links the plug-in refuses included.
  if (!bOmit && !st_CarriesUndoMemento(ar)) {
    kfc::KxmObjectPlugin* const pzPlugin = pzMaster->GetObjectPlugin();
    if (pzPlugin == nullptr) throw kfc::KxuRuntimeError("pzPlugin != NULL", kSrc, __LINE__);
    bOmit = !pzPlugin->OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<KxmElement>(pzMaster),
                                                 kfc::KxmSmartPtr<KxmElement>(pzSlave));
  }
  if (bOmit) {
    ar.WriteByte(0);
    ar.WriteXmObject(pNull);
    return;
  }
  const uint8_t nFlags = static_cast<uint8_t>((zRelation.m_bHoldMaster ? kHoldMasterBit : 0) |
                                              (zRelation.m_bHoldSlave ? kHoldSlaveBit : 0));
  ar.WriteByte(nFlags);
  // An element this archive does not carry cannot be named: the link is dropped.
  if (!ar.TryToWriteXmObject(kfc::KxmSmartPtr<kfc::KxmObject>(pzOther))) ar.WriteXmObject(pNull);
}

struct st_Entry {
  uint8_t m_nFlags;
  kfc::KxmSmartPtr<KxmElement> m_pElement;
};

st_Entry st_ReadEntry(kfc::KxmArchive& ar) {
  st_Entry zEntry{ar.ReadByte(), nullptr};
  ar >> zEntry.m_pElement;
  return zEntry;
}

// True when pzFrom keeps pzTo alive through held generic relations (or is it):
// a relation that holds its slave lives as long as its master, one that holds
// its master as long as its slave.
bool st_KeepsAlive(KxmElement* pzFrom, const KxmElement* pzTo) {
  std::vector<KxmElement*> vecToVisit{pzFrom};
  std::unordered_set<const KxmElement*> setSeen{pzFrom};
  const auto zVisit = [&](KxmElement* pzNext) {
    if (pzNext != nullptr && setSeen.insert(pzNext).second) vecToVisit.push_back(pzNext);
  };
  while (!vecToVisit.empty()) {
    KxmElement* const pzElement = vecToVisit.back();
    vecToVisit.pop_back();
    if (pzElement == pzTo) return true;
    kfc::KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
    if (pzList == nullptr) continue;
    for (kfc::KxmLinkedListIterator<kfc::KxmGenericRUHList, KxmGenericRUHListRelationHook,
                                    kfc::KxmGenericRUHListObserver, 0>
             it(*pzList);
         !it.IsEnd(); ++it) {
      for (MasterIterator itMaster(it->GetMasterList()); !itMaster.IsEnd(); ++itMaster)
        if (itMaster->m_bHoldSlave) zVisit(itMaster->GetSlaveElement());
      for (SlaveIterator itSlave(it->GetSlaveList()); !itSlave.IsEnd(); ++itSlave)
        if (itSlave->m_bHoldMaster) zVisit(itSlave->GetMasterElement());
    }
  }
  return false;
}

struct st_Holds {
  bool m_bHoldMaster;
  bool m_bHoldSlave;
};

// The stored hold flags of a relation from pzMaster to pzSlave, less those that
// would close a cycle: such elements would outlive everything that uses them.
st_Holds st_AcyclicHolds(uint8_t nFlags, KxmElement* pzMaster, KxmElement* pzSlave) {
  st_Holds zHolds{(nFlags & kHoldMasterBit) != 0, (nFlags & kHoldSlaveBit) != 0};
  if (zHolds.m_bHoldSlave && st_KeepsAlive(pzSlave, pzMaster)) zHolds.m_bHoldSlave = false;
  // Holding both ends would make master and slave keep each other alive.
  if (zHolds.m_bHoldMaster && (zHolds.m_bHoldSlave || st_KeepsAlive(pzMaster, pzSlave))) zHolds.m_bHoldMaster = false;
  return zHolds;
}
}  // namespace KxmGenericRUHList_cpp

namespace kfc {

// ---- KxmGenericRUHListObserver --------------------------------------------

void KxmGenericRUHListObserver::OnPreInsert(KxmGenericRUHListMasterList* pList,
                                            KxmGenericRUHListMasterNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelation* const pRelation = KxmGenericRUHListRelation::FromMasterNode(pNode);
    st_Notify(KxmGenericRUHListRelationHook::FromMasterList(pList)->GetOwnerElement());
    st_Notify(pRelation->GetSlaveElement());
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPreInsert", kSrc)
}

void KxmGenericRUHListObserver::OnPostInsert(KxmGenericRUHListMasterList* pList,
                                             KxmGenericRUHListMasterNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (!KxmGenericRUHListRelation::FromMasterNode(pNode)->m_bHoldMaster) return;
    KfxAddRelationReference(st_CheckedElement(KxmGenericRUHListRelationHook::FromMasterList(pList)->GetOwnerElement()));
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPostInsert", kSrc)
}

void KxmGenericRUHListObserver::OnPreErase(KxmGenericRUHListMasterList* pList,
                                           KxmGenericRUHListMasterNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelation* const pRelation = KxmGenericRUHListRelation::FromMasterNode(pNode);
    st_Notify(KxmGenericRUHListRelationHook::FromMasterList(pList)->GetOwnerElement());
    st_Notify(pRelation->GetSlaveElement());
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPreErase", kSrc)
}

void KxmGenericRUHListObserver::OnPostErase(KxmGenericRUHListMasterList* pList,
                                            KxmGenericRUHListMasterNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (!KxmGenericRUHListRelation::FromMasterNode(pNode)->m_bHoldMaster) return;
    KfxReleaseRelationReference(
        st_CheckedElement(KxmGenericRUHListRelationHook::FromMasterList(pList)->GetOwnerElement()));
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPostErase", kSrc)
}

void KxmGenericRUHListObserver::OnPreInsert(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelation* const pRelation = KxmGenericRUHListRelation::FromSlaveNode(pNode);
    st_Notify(KxmGenericRUHListRelationHook::FromSlaveList(pList)->GetOwnerElement());
    st_Notify(pRelation->GetMasterElement());
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPreInsert", kSrc)
}

void KxmGenericRUHListObserver::OnPostInsert(KxmGenericRUHListSlaveList* pList,
                                             KxmGenericRUHListSlaveNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (!KxmGenericRUHListRelation::FromSlaveNode(pNode)->m_bHoldSlave) return;
    KfxAddRelationReference(st_CheckedElement(KxmGenericRUHListRelationHook::FromSlaveList(pList)->GetOwnerElement()));
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPostInsert", kSrc)
}

void KxmGenericRUHListObserver::OnPreErase(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelation* const pRelation = KxmGenericRUHListRelation::FromSlaveNode(pNode);
    st_Notify(KxmGenericRUHListRelationHook::FromSlaveList(pList)->GetOwnerElement());
    st_Notify(pRelation->GetMasterElement());
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPreErase", kSrc)
}

void KxmGenericRUHListObserver::OnPostErase(KxmGenericRUHListSlaveList* pList, KxmGenericRUHListSlaveNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (!KxmGenericRUHListRelation::FromSlaveNode(pNode)->m_bHoldSlave) return;
    KfxReleaseRelationReference(
        st_CheckedElement(KxmGenericRUHListRelationHook::FromSlaveList(pList)->GetOwnerElement()));
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListObserver::OnPostErase", kSrc)
}

// ---- KxmGenericRUHListRelation --------------------------------------------

KxmGenericRUHListRelation::KxmGenericRUHListRelation(bool bHoldMaster, bool bHoldSlave)
    : m_bHoldMaster(bHoldMaster), m_bHoldSlave(bHoldSlave) {
  m_eTypeSelf = kElementTypeCode;
}

KxmGenericRUHListRelation::~KxmGenericRUHListRelation() {
  using namespace KxmGenericRUHList_cpp;
  try {
    // Both ends stay alive until the relation is unlinked from both sides:
    // releasing a held end may delete it, and with it a list that still links
    // this relation (an element related to itself).
    const KxmRelationKeepAlive zKeepMaster(GetMasterElement());
    const KxmRelationKeepAlive zKeepSlave(GetSlaveElement());
    if (IsLinkedAsMaster()) KxmGenericRUHListMasterNode::GetLinkedList()->Remove(GetMasterNode());
    if (IsLinkedAsSlave()) KxmGenericRUHListSlaveNode::GetLinkedList()->Remove(GetSlaveNode());
  }
  KXU_CATCH_LOG_FLUSH("KxmGenericRUHListRelation::~KxmGenericRUHListRelation", kSrc, "unexpected exception")
}

KxmGenericRUHListRelation* KxmGenericRUHListRelation::FromMasterNode(KxmGenericRUHListMasterNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  if (pNode == nullptr) return nullptr;
  if (pNode->IsDummyNode()) throw KxuRuntimeError("!pNode->IsDummyNode()", kSrc, __LINE__);
  return static_cast<KxmGenericRUHListRelation*>(pNode);
}

KxmGenericRUHListRelation* KxmGenericRUHListRelation::FromSlaveNode(KxmGenericRUHListSlaveNode* pNode) {
  using namespace KxmGenericRUHList_cpp;
  if (pNode == nullptr) return nullptr;
  if (pNode->IsDummyNode()) throw KxuRuntimeError("!pNode->IsDummyNode()", kSrc, __LINE__);
  return static_cast<KxmGenericRUHListRelation*>(pNode);
}

KxmGenericRUHListRelationHook* KxmGenericRUHListRelation::GetMasterHook() const {
  return KxmGenericRUHListRelationHook::FromMasterList(KxmGenericRUHListMasterNode::GetLinkedList());
}

KxmGenericRUHListRelationHook* KxmGenericRUHListRelation::GetSlaveHook() const {
  return KxmGenericRUHListRelationHook::FromSlaveList(KxmGenericRUHListSlaveNode::GetLinkedList());
}

KxmElement* KxmGenericRUHListRelation::GetMasterElement() const {
  const KxmGenericRUHListRelationHook* const pzHook = GetMasterHook();
  return pzHook != nullptr ? pzHook->GetOwnerElement() : nullptr;
}

KxmElement* KxmGenericRUHListRelation::GetSlaveElement() const {
  const KxmGenericRUHListRelationHook* const pzHook = GetSlaveHook();
  return pzHook != nullptr ? pzHook->GetOwnerElement() : nullptr;
}

int32_t KxmGenericRUHListRelation::GetMeaningCode() const {
  using namespace KxmGenericRUHList_cpp;
  const KxmGenericRUHListRelationHook* pzHook = GetMasterHook();
  if (pzHook == nullptr) pzHook = GetSlaveHook();
  if (pzHook == nullptr) throw KxuRuntimeError("pzHook != NULL", kSrc, __LINE__);
  return pzHook->GetMeaningCode();
}

// ---- KxmGenericRUHListRelationHook ----------------------------------------

KxmGenericRUHListRelationHook::KxmGenericRUHListRelationHook(int32_t nMeaningCode) : m_nMeaningCode(nMeaningCode) {}

KxmGenericRUHListRelationHook::~KxmGenericRUHListRelationHook() {
  using namespace KxmGenericRUHList_cpp;
  try {
    RemoveAllRelation();
  }
  KXU_CATCH_LOG_FLUSH("KxmGenericRUHListRelationHook::~KxmGenericRUHListRelationHook", kSrc,
                      "unexpected exception")
}

KxmGenericRUHListRelationHook* KxmGenericRUHListRelationHook::FromMasterList(KxmGenericRUHListMasterList* pList) {
  return static_cast<KxmGenericRUHListRelationHook*>(pList);
}

KxmGenericRUHListRelationHook* KxmGenericRUHListRelationHook::FromSlaveList(KxmGenericRUHListSlaveList* pList) {
  return static_cast<KxmGenericRUHListRelationHook*>(pList);
}

KxmGenericRUHList* KxmGenericRUHListRelationHook::GetGenericRUHList() const {
  return static_cast<KxmGenericRUHList*>(KxmGenericRUHListHookNode::GetLinkedList());
}

KxmElement* KxmGenericRUHListRelationHook::GetOwnerElement() const {
  const KxmGenericRUHList* const pzList = GetGenericRUHList();
  return pzList != nullptr ? pzList->GetOwnerElement() : nullptr;
}

void KxmGenericRUHListRelationHook::InsertMasterRelation(KxmGenericRUHListRelation* pPos,
                                                         KxmGenericRUHListRelation* pRelation) {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListMasterList::Insert(pPos != nullptr ? pPos->GetMasterNode() : nullptr,
                                        pRelation != nullptr ? pRelation->GetMasterNode() : nullptr);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::InsertMasterRelation", kSrc)
}

void KxmGenericRUHListRelationHook::InsertSlaveRelation(KxmGenericRUHListRelation* pPos,
                                                        KxmGenericRUHListRelation* pRelation) {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListSlaveList::Insert(pPos != nullptr ? pPos->GetSlaveNode() : nullptr,
                                       pRelation != nullptr ? pRelation->GetSlaveNode() : nullptr);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::InsertSlaveRelation", kSrc)
}

void KxmGenericRUHListRelationHook::DetachMasterRelation(KxmGenericRUHListRelation* pRelation) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(GetOwnerElement());
    KxmGenericRUHListMasterList::Remove(pRelation != nullptr ? pRelation->GetMasterNode() : nullptr);
    if (!pRelation->IsLinkedAsSlave()) st_DeleteRelation(pRelation);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::DetachMasterRelation", kSrc)
}

void KxmGenericRUHListRelationHook::DetachSlaveRelation(KxmGenericRUHListRelation* pRelation) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(GetOwnerElement());
    KxmGenericRUHListSlaveList::Remove(pRelation != nullptr ? pRelation->GetSlaveNode() : nullptr);
    if (!pRelation->IsLinkedAsMaster()) st_DeleteRelation(pRelation);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::DetachSlaveRelation", kSrc)
}

bool KxmGenericRUHListRelationHook::RemoveAllMasterRelation() {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(GetOwnerElement());
    bool bRemoved = false;
    while (KxmGenericRUHListRelation* const pRelation = GetFirstMasterRelation()) {
      st_DeleteRelation(pRelation);
      bRemoved = true;
    }
    return bRemoved;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::RemoveAllMasterRelation", kSrc)
}

bool KxmGenericRUHListRelationHook::RemoveAllSlaveRelation() {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(GetOwnerElement());
    bool bRemoved = false;
    while (KxmGenericRUHListRelation* const pRelation = GetFirstSlaveRelation()) {
      st_DeleteRelation(pRelation);
      bRemoved = true;
    }
    return bRemoved;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::RemoveAllSlaveRelation", kSrc)
}

bool KxmGenericRUHListRelationHook::RemoveAllRelation() {
  using namespace KxmGenericRUHList_cpp;
  try {
    RemoveAllMasterRelation();
    return RemoveAllSlaveRelation();
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::RemoveAllRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHListRelationHook::FindRelationInMaster(
    KxmGenericRUHListRelationHook* pSlaveHook) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (pSlaveHook == nullptr) throw KxuRuntimeError("pSlaveHook != NULL", kSrc, __LINE__);
    if (GetMeaningCode() != pSlaveHook->GetMeaningCode())
      throw KxuRuntimeError("GetMeaningCode() == pSlaveHook->GetMeaningCode()", kSrc, __LINE__);
    const KxmGenericRUHListMasterList* const pzMasterList = this;
    const KxmGenericRUHListSlaveList* const pzSlaveList = pSlaveHook;
    if (GetMasterCount() < pSlaveHook->GetSlaveCount()) {
      KxmGenericRUHListRelation* const pFirst = GetFirstMasterRelation();
      for (KxmGenericRUHListRelation* p = pFirst; p != nullptr;) {
        if (p->KxmGenericRUHListSlaveNode::GetLinkedList() == pzSlaveList) return p;
        p = p->KxmGenericRUHListMasterNode::GetNextAsRing();
        if (p == pFirst) break;
      }
      return nullptr;
    }
    KxmGenericRUHListRelation* const pFirst = pSlaveHook->GetFirstSlaveRelation();
    for (KxmGenericRUHListRelation* p = pFirst; p != nullptr;) {
      if (p->KxmGenericRUHListMasterNode::GetLinkedList() == pzMasterList) return p;
      p = p->KxmGenericRUHListSlaveNode::GetNextAsRing();
      if (p == pFirst) break;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHListRelationHook::FindRelationInMaster", kSrc)
}

// ---- KxmGenericRUHList ----------------------------------------------------

KxmGenericRUHList::KxmGenericRUHList(KxmElement* pzOwnerElement) : m_pOwnerElement(pzOwnerElement) {
  using namespace KxmGenericRUHList_cpp;
  if (pzOwnerElement == nullptr) throw KxuRuntimeError("pzOwnerElement != NULL", kSrc, __LINE__);
}

KxmGenericRUHList::~KxmGenericRUHList() {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (m_pzFamily != nullptr) m_pzFamily->UnregisterGenericRUHList(this);
    DeleteAllHooks();
  }
  KXU_CATCH_LOG_FLUSH("KxmGenericRUHList::~KxmGenericRUHList", kSrc, "unexpected exception")
}

KxmGenericRUHListRelationHook* KxmGenericRUHList::FindPosToInsert(int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListRelationHook* const pFirst = GetFirst();
    if (pFirst == nullptr) return nullptr;
    KxmGenericRUHListRelationHook* pHook = pFirst;
    do {
      if (pHook->GetMeaningCode() >= nMeaningCode) return pHook;
      pHook = pHook->GetNextAsRing();
    } while (pHook != pFirst);
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::FindPosToInsert", kSrc)
}

KxmGenericRUHListRelationHook* KxmGenericRUHList::FindRelationHook(int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListRelationHook* const pHook = FindPosToInsert(nMeaningCode);
    return pHook != nullptr && pHook->GetMeaningCode() == nMeaningCode ? pHook : nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::FindRelationHook", kSrc)
}

KxmGenericRUHListRelationHook* KxmGenericRUHList::PrepareRelationHook(int32_t nMeaningCode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListRelationHook* const pPos = FindPosToInsert(nMeaningCode);
    if (pPos != nullptr && pPos->GetMeaningCode() == nMeaningCode) return pPos;
    auto pNew = std::make_unique<KxmGenericRUHListRelationHook>(nMeaningCode);
    Insert(pPos, pNew.get());
    return pNew.release();
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::PrepareRelationHook", kSrc)
}

void KxmGenericRUHList::CleanHook(KxmGenericRUHListRelationHook* pHook) {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (pHook == nullptr) throw KxuRuntimeError("pHook != NULL", kSrc, __LINE__);
    if (pHook->GetMasterCount() == 0 && pHook->GetSlaveCount() == 0) st_DeleteHook(pHook);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::CleanHook", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::MakeRelation(const KxmSmartPtr<KxmElement>& pzSlaveElement,
                                                           int32_t nMeaningCode, bool bHoldMaster, bool bHoldSlave,
                                                           KxmGenericRUHListRelation* pMasterPos,
                                                           KxmGenericRUHListRelation* pSlavePos,
                                                           bool bMoveMasterSide, bool bMoveSlaveSide) {
  using namespace KxmGenericRUHList_cpp;
  try {
    st_CheckSlave(pzSlaveElement);
    KxmGenericRUHList* const pSlaveList = pzSlaveElement->GetGenericRUHList();
    KxmGenericRUHListRelationHook* const pMasterHook = PrepareRelationHook(nMeaningCode);
    KxmGenericRUHListRelationHook* const pSlaveHook = pSlaveList->PrepareRelationHook(nMeaningCode);

    KxmGenericRUHListRelation* const pExisting = pMasterHook->FindRelationInMaster(pSlaveHook);
    if (pExisting != nullptr) {
      // A relation asked to stand before itself already does.
      if (bMoveMasterSide && pMasterPos != pExisting)
        pMasterHook->KxmGenericRUHListMasterList::Move(pMasterPos != nullptr ? pMasterPos->GetMasterNode() : nullptr,
                                                       pExisting->GetMasterNode());
      if (bMoveSlaveSide && pSlavePos != pExisting)
        pSlaveHook->KxmGenericRUHListSlaveList::Move(pSlavePos != nullptr ? pSlavePos->GetSlaveNode() : nullptr,
                                                     pExisting->GetSlaveNode());
      return pExisting;
    }

    SyncObjectFamily();
    pSlaveList->SyncObjectFamily();
    // Deleted again, unlinking whatever was linked, when an insertion fails.
    auto pNew = std::make_unique<KxmGenericRUHListRelation>(bHoldMaster, bHoldSlave);
    pMasterHook->InsertMasterRelation(pMasterPos, pNew.get());
    pSlaveHook->InsertSlaveRelation(pSlavePos, pNew.get());
    return pNew.release();
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::MakeRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::FindMasterRelation(const KxmSmartPtr<KxmElement>& pzSlaveElement,
                                                                 int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    st_CheckSlave(pzSlaveElement);
    KxmGenericRUHListRelationHook* const pMasterHook = FindRelationHook(nMeaningCode);
    if (pMasterHook == nullptr) return nullptr;
    const KxmGenericRUHList* const pzSlaveList = pzSlaveElement->GetGenericRUHListIfAny();
    if (pzSlaveList == nullptr) return nullptr;
    KxmGenericRUHListRelationHook* const pSlaveHook = pzSlaveList->FindRelationHook(nMeaningCode);
    if (pSlaveHook == nullptr) return nullptr;
    return pMasterHook->FindRelationInMaster(pSlaveHook);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::FindMasterRelation", kSrc)
}

bool KxmGenericRUHList::RemoveRelation(const KxmSmartPtr<KxmElement>& pzSlaveElement, int32_t nMeaningCode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    st_CheckSlave(pzSlaveElement);
    // The slave is held by the caller's pointer; this element may be held only
    // by the relation that goes.
    const KxmRelationKeepAlive zKeep(m_pOwnerElement);
    KxmGenericRUHListRelation* const pRelation = FindMasterRelation(pzSlaveElement, nMeaningCode);
    if (pRelation == nullptr) return false;
    KxmGenericRUHListRelationHook* const pMasterHook = pRelation->GetMasterHook();
    KxmGenericRUHListRelationHook* const pSlaveHook = pRelation->GetSlaveHook();
    KxmGenericRUHList* const pSlaveList = pSlaveHook->GetGenericRUHList();
    st_DeleteRelation(pRelation);
    CleanHook(pMasterHook);
    // An element related to itself has one hook for both sides, gone by now.
    if (pSlaveHook != pMasterHook) pSlaveList->CleanHook(pSlaveHook);
    return true;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::RemoveRelation", kSrc)
}

bool KxmGenericRUHList::RemoveMasterRelationByMeaningCode(int32_t nMeaningCode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(m_pOwnerElement);
    KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    if (pHook == nullptr || !pHook->RemoveAllMasterRelation()) return false;
    CleanHook(pHook);
    return true;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::RemoveMasterRelationByMeaningCode", kSrc)
}

bool KxmGenericRUHList::RemoveSlaveRelationByMeaningCode(int32_t nMeaningCode) {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(m_pOwnerElement);
    KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    if (pHook == nullptr || !pHook->RemoveAllSlaveRelation()) return false;
    CleanHook(pHook);
    return true;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::RemoveSlaveRelationByMeaningCode", kSrc)
}

void KxmGenericRUHList::RemoveAllRelation() {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmRelationKeepAlive zKeep(m_pOwnerElement);
    DeleteAllHooks();
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::RemoveAllRelation", kSrc)
}

void KxmGenericRUHList::SyncObjectFamily() {
  KxmObjectFamily* const pzFamily = m_pOwnerElement->GetObjectFamily();
  if (pzFamily == m_pzFamily) return;
  if (m_pzFamily != nullptr) m_pzFamily->UnregisterGenericRUHList(this);
  if (pzFamily != nullptr) pzFamily->RegisterGenericRUHList(this);
  m_pzFamily = pzFamily;
}

void KxmGenericRUHList::DeleteAllHooks() {
  using namespace KxmGenericRUHList_cpp;
  while (KxmGenericRUHListRelationHook* const pHook = GetFirst()) st_DeleteHook(pHook);
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetFirstMasterRelation(int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    return pHook != nullptr ? pHook->GetFirstMasterRelation() : nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetFirstMasterRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetLastMasterRelation(int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    return pHook != nullptr ? pHook->GetLastMasterRelation() : nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetLastMasterRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetFirstSlaveRelation(int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    return pHook != nullptr ? pHook->GetFirstSlaveRelation() : nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetFirstSlaveRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetLastSlaveRelation(int32_t nMeaningCode) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    return pHook != nullptr ? pHook->GetLastSlaveRelation() : nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetLastSlaveRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetWholeLastMasterRelation() const {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListRelationHook* const pLast = GetLast();
    if (pLast == nullptr) return nullptr;
    KxmGenericRUHListRelationHook* pHook = pLast;
    do {
      if (pHook->GetMasterCount() != 0) return pHook->GetLastMasterRelation();
      pHook = pHook->GetPrevAsRing();
    } while (pHook != pLast);
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetWholeLastMasterRelation", kSrc)
}

KxmGenericRUHListRelation* KxmGenericRUHList::GetWholeLastSlaveRelation() const {
  using namespace KxmGenericRUHList_cpp;
  try {
    KxmGenericRUHListRelationHook* const pLast = GetLast();
    if (pLast == nullptr) return nullptr;
    KxmGenericRUHListRelationHook* pHook = pLast;
    do {
      if (pHook->GetSlaveCount() != 0) return pHook->GetLastSlaveRelation();
      pHook = pHook->GetPrevAsRing();
    } while (pHook != pLast);
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetWholeLastSlaveRelation", kSrc)
}

uint64_t KxmGenericRUHList::GetListSize(int32_t nMeaningCode, bool bIncludeMaster, bool bIncludeSlave) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    const KxmGenericRUHListRelationHook* const pHook = FindRelationHook(nMeaningCode);
    if (pHook == nullptr) return 0;
    return (bIncludeMaster ? pHook->GetMasterCount() : 0) + (bIncludeSlave ? pHook->GetSlaveCount() : 0);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetListSize", kSrc)
}

uint64_t KxmGenericRUHList::GetWholeListSize(bool bIncludeMaster, bool bIncludeSlave) const {
  using namespace KxmGenericRUHList_cpp;
  try {
    uint64_t nSize = 0;
    for (KxmLinkedListIterator<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0> it(
             *this);
         !it.IsEnd(); ++it) {
      if (bIncludeMaster) nSize += it->GetMasterCount();
      if (bIncludeSlave) nSize += it->GetSlaveCount();
    }
    return nSize;
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetWholeListSize", kSrc)
}

KxmGenericRUHListIterator KxmGenericRUHList::GetWholeBeginIterator(bool bIncludeMaster, bool bIncludeSlave) {
  using namespace KxmGenericRUHList_cpp;
  try {
    for (KxmLinkedListIterator<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0> it(
             *this);
         !it.IsEnd(); ++it) {
      if (bIncludeMaster && it->GetFirstMasterRelation() != nullptr)
        return KxmGenericRUHListIterator(this, it->GetFirstMasterRelation(), true, bIncludeMaster, bIncludeSlave, 0);
      if (bIncludeSlave && it->GetFirstSlaveRelation() != nullptr)
        return KxmGenericRUHListIterator(this, it->GetFirstSlaveRelation(), false, bIncludeMaster, bIncludeSlave, 0);
    }
    return KxmGenericRUHListIterator::GetEndIterator(this, bIncludeMaster, bIncludeSlave, 0);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetWholeBeginIterator", kSrc)
}

KxmReadableGruhList KxmGenericRUHList::GetReadableGruhList(int32_t nMeaningCode, bool bMasterSide) {
  using namespace KxmGenericRUHList_cpp;
  try {
    return KxmReadableGruhList(this, FindRelationHook(nMeaningCode), bMasterSide);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetReadableGruhList", kSrc)
}

void KxmGenericRUHList::GetAllMeaningCodes(const KxmElement* pzElement, std::vector<int32_t>& vecMeaningCodes) {
  using namespace KxmGenericRUHList_cpp;
  try {
    if (pzElement == nullptr) throw KxuRuntimeError("pzElement != NULL", kSrc, __LINE__);
    const KxmGenericRUHList* const pzList = pzElement->GetGenericRUHListIfAny();
    if (pzList == nullptr) return;
    for (KxmLinkedListIterator<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0> it(
             *pzList);
         !it.IsEnd(); ++it)
      vecMeaningCodes.push_back(it->GetMeaningCode());
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::GetAllMeaningCodes", kSrc)
}

void KxmGenericRUHList::Serialize(KxmArchive& ar) {
  using namespace KxmGenericRUHList_cpp;
  try {
    // Relations made or dropped on the way must not take the element with them.
    const KxmSmartPtr<KxmElement> pKeep(m_pOwnerElement);
    if (!ar.IsStoring())
      LoadRelations(ar);
    else if (!ar.IsRawArchive() && ar.IsSerializeContentsPhase())
      CollectHeldElements(ar);
    else
      StoreRelations(ar);
  }
  KXU_CATCH_RETHROW("KxmGenericRUHList::Serialize", kSrc)
}

void KxmGenericRUHList::StoreRelations(KxmArchive& ar) {
  using namespace KxmGenericRUHList_cpp;
  const uint64_t nHooks = GetCount();
  if (nHooks > std::numeric_limits<uint32_t>::max())
    throw KxuRuntimeError("nHooks <= UINT32_MAX", kSrc, __LINE__);
  ar.WriteCompactCount(static_cast<uint32_t>(nHooks));
  for (KxmLinkedListIterator<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0> it(*this);
       !it.IsEnd(); ++it) {
    KxmGenericRUHListRelationHook& zHook = *it;
    ar.WriteMeaningCode(zHook.GetMeaningCode());
    ar.WriteCompactCount64(zHook.GetMasterCount());
    for (MasterIterator itMaster(zHook.GetMasterList()); !itMaster.IsEnd(); ++itMaster) {
      KxmElement* const pzSlave = itMaster->GetSlaveElement();
      st_WriteEntry(ar, *itMaster, m_pOwnerElement, pzSlave, pzSlave);
    }
    ar.WriteCompactCount64(zHook.GetSlaveCount());
    for (SlaveIterator itSlave(zHook.GetSlaveList()); !itSlave.IsEnd(); ++itSlave) {
      KxmElement* const pzMaster = itSlave->GetMasterElement();
      if (pzMaster == nullptr) throw KxuRuntimeError("pzMaster != NULL", kSrc, __LINE__);
      st_WriteEntry(ar, *itSlave, pzMaster, m_pOwnerElement, pzMaster);
    }
  }
}

void KxmGenericRUHList::CollectHeldElements(KxmArchive& ar) {
  using namespace KxmGenericRUHList_cpp;
  for (KxmLinkedListIterator<KxmGenericRUHList, KxmGenericRUHListRelationHook, KxmGenericRUHListObserver, 0> it(*this);
       !it.IsEnd(); ++it) {
    for (MasterIterator itMaster(it->GetMasterList()); !itMaster.IsEnd(); ++itMaster) {
      if (itMaster->m_bHoldSlave) ar.WriteXmObject(KxmSmartPtr<KxmObject>(itMaster->GetSlaveElement()));
    }
    for (SlaveIterator itSlave(it->GetSlaveList()); !itSlave.IsEnd(); ++itSlave) {
      if (itSlave->m_bHoldMaster) ar.WriteXmObject(KxmSmartPtr<KxmObject>(itSlave->GetMasterElement()));
    }
  }
}

void KxmGenericRUHList::LoadRelations(KxmArchive& ar) {
  using namespace KxmGenericRUHList_cpp;
  const KxmSmartPtr<KxmElement> pThis(m_pOwnerElement);
  const bool bMemento = st_CarriesUndoMemento(ar);
  // An undo memento puts back what memory held; a file is outside input.
  const auto zLoadedHolds = [bMemento](uint8_t nFlags, KxmElement* pzMaster, KxmElement* pzSlave) {
    return bMemento ? st_Holds{(nFlags & kHoldMasterBit) != 0, (nFlags & kHoldSlaveBit) != 0}
                    : st_AcyclicHolds(nFlags, pzMaster, pzSlave);
  };
  // Every entry consumes bytes, so damaged counts end at the end of the data;
  // none of them sizes anything.
  const uint32_t nHooks = ar.ReadCompactCount();
  for (uint32_t iHook = 0; iHook < nHooks; ++iHook) {
    const int32_t iCode = ar.ReadMeaningCode();
    const uint64_t nMasters = ar.ReadCompactCount64();
    for (uint64_t i = 0; i < nMasters; ++i) {
      const st_Entry zEntry = st_ReadEntry(ar);
      if (zEntry.m_pElement.IsNull()) continue;
      KxmGenericRUHListRelation* const pzSlavePos =
          bMemento ? st_TakeOutSlaveSide(*zEntry.m_pElement, iCode, m_pOwnerElement) : nullptr;
      const st_Holds zHolds = zLoadedHolds(zEntry.m_nFlags, m_pOwnerElement, zEntry.m_pElement.GetPointer());
      MakeRelation(zEntry.m_pElement, iCode, zHolds.m_bHoldMaster, zHolds.m_bHoldSlave, nullptr, pzSlavePos, true,
                   pzSlavePos != nullptr);
    }
    const uint64_t nSlaves = ar.ReadCompactCount64();
    for (uint64_t i = 0; i < nSlaves; ++i) {
      const st_Entry zEntry = st_ReadEntry(ar);
      if (zEntry.m_pElement.IsNull()) continue;
      KxmGenericRUHListRelation* const pzMasterPos =
          bMemento ? st_TakeOutMasterSide(*zEntry.m_pElement, iCode, m_pOwnerElement) : nullptr;
      const st_Holds zHolds = zLoadedHolds(zEntry.m_nFlags, zEntry.m_pElement.GetPointer(), m_pOwnerElement);
      zEntry.m_pElement->GetGenericRUHList()->MakeRelation(pThis, iCode, zHolds.m_bHoldMaster, zHolds.m_bHoldSlave,
                                                           pzMasterPos, nullptr, pzMasterPos != nullptr, true);
    }
  }
}

}  // namespace kfc
