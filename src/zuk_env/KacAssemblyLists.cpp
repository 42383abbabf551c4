// The list objects of list types 31, 35, 36, 37 and 38.
#include "zuk_env/KacAssemblyLists.h"

#include "kfc_assembly/KxmAsmInst.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_env/KliListInterfaceImpl.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KacAssemblyLists_cpp {
constexpr const char* kSrc = "src/zuk_env/KacAssemblyLists";
constexpr int kModelBodyList = 31;
constexpr int kModelAssemblyList = 35;
constexpr int kChildInstanceList = 36;
constexpr int kAssemblyContentList = 37;
constexpr int kBodyContentList = 38;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// ---- model content lists -------------------------------------------------------

AxLinkControl* LinkOf(int iListType, void* pElement) {
  Require(pElement != nullptr, "pzLink != 0", __LINE__);
  const uint8_t eType = static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pElement)->m_eTypeSelf;
  if (iListType == kModelBodyList) {
    Require(eType == AX_BODY_TYPE, "eType == AX_BODY_TYPE", __LINE__);
    return &static_cast<_AX_BODY*>(pElement)->zModelLink;
  }
  Require(eType == AX_ASSEMBLY_TYPE, "eType == AX_ASSEMBLY_TYPE", __LINE__);
  return &static_cast<_AX_ASSEMBLY*>(pElement)->zModelLink;
}

AxListHead* ListOf(int iListType, void* pOwner) {
  Require(pOwner != nullptr, "pzList != 0", __LINE__);
  Require(static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pOwner)->m_eTypeSelf == AX_MODEL_TYPE,
          "eType == AX_MODEL_TYPE", __LINE__);
  _AX_MODEL* const pzModel = static_cast<_AX_MODEL*>(pOwner);
  return iListType == kModelBodyList ? &pzModel->zBodyList : &pzModel->zAssemblyList;
}

// ---- instance lists ------------------------------------------------------------

kfc::KxmAsmInst* AsmInstOf(void* pElement) {
  Require(pElement != nullptr, "pzLinkType", __LINE__);
  kfc::KxmObject* const pzObject = static_cast<kfc::KxmObjectHeader*>(pElement)->GetObject();
  kfc::KxmAsmInst* const pzAsmInst = pzObject == nullptr ? nullptr : kfc::KfxDynamicCast<kfc::KxmAsmInst>(pzObject);
  Require(pzAsmInst != nullptr, "pzAsmInst != NULL", __LINE__);
  return pzAsmInst;
}

void* HandleOf(kfc::KxmObject* pzObject) {
  return pzObject == nullptr ? nullptr : pzObject->CreateObjectHeader(false);
}

kfc::KxmAssembly* AssemblyOf(void* pOwner) {
  Require(pOwner != nullptr, "pzListType", __LINE__);
  auto* const pzRecord = static_cast<_AX_ASSEMBLY*>(pOwner);
  Require(pzRecord->zHead.m_eTypeSelf == AX_ASSEMBLY_TYPE, "eType == AX_ASSEMBLY_TYPE", __LINE__);
  Require(!pzRecord->pzKxmAssembly.IsNull(), "!pzKxmAssembly.IsNull()", __LINE__);
  return pzRecord->pzKxmAssembly.GetPointer();
}

kfc::KxmBody* BodyOf(void* pOwner) {
  Require(pOwner != nullptr, "pzListType", __LINE__);
  auto* const pzRecord = static_cast<_AX_BODY*>(pOwner);
  Require(pzRecord->zHead.m_eTypeSelf == AX_BODY_TYPE, "eType == AX_BODY_TYPE", __LINE__);
  Require(pzRecord->pzYrf3Link != nullptr && !pzRecord->pzYrf3Link->pzKxmBody.IsNull(), "!pzKxmBody.IsNull()",
          __LINE__);
  return pzRecord->pzYrf3Link->pzKxmBody.GetPointer();
}

// The member handler of the instance in the relation of the list type.
template <class Fn>
auto WithMemberRUH(int iListType, kfc::KxmAsmInst* pzAsmInst, Fn fn) {
  if (iListType == kChildInstanceList) return fn(pzAsmInst->GetParentAssemblyRUH());
  if (iListType == kAssemblyContentList) return fn(pzAsmInst->GetChildAssemblyRUH());
  return fn(pzAsmInst->GetChildBodyRUH());
}

template <class Fn>
auto WithOwnerRUH(int iListType, void* pOwner, Fn fn) {
  if (iListType == kChildInstanceList) return fn(AssemblyOf(pOwner)->GetChildAsmInstRUH());
  if (iListType == kAssemblyContentList) return fn(AssemblyOf(pOwner)->GetParentAsmInstRUH());
  return fn(BodyOf(pOwner)->GetAsmInstRUH());
}

// The kernel record that mirrors the owner at the far end of a member handler.
template <class MemberRUH>
void* OwnerRecordOf(const MemberRUH& zRUH) {
  const auto* const pzPair = zRUH.GetPairRUH();
  if (pzPair == nullptr) return nullptr;
  return pzPair->GetOwner()->GetYrf2Record();
}

// The ring neighbour of an instance; null for one without owner.
void* NeighbourInstance(int iListType, void* pElement, bool bNext) {
  return WithMemberRUH(iListType, AsmInstOf(pElement), [bNext](auto& zRUH) -> void* {
    if (zRUH.GetPairRUH() == nullptr) return nullptr;
    kfc::KxmSmartPtr<kfc::KxmAsmInst> pzNeighbour;
    if (bNext)
      zRUH.GetNextElementAsRing(pzNeighbour);
    else
      zRUH.GetPrevElementAsRing(pzNeighbour);
    return HandleOf(pzNeighbour.GetPointer());
  });
}

const zuk::KacModelContentList g_zModelBodies(kModelBodyList);
const zuk::KacModelContentList g_zModelAssemblies(kModelAssemblyList);
const zuk::KacAsmInstList g_zChildInstances(kChildInstanceList);
const zuk::KacAsmInstList g_zAssemblyContent(kAssemblyContentList);
const zuk::KacAsmInstList g_zBodyContent(kBodyContentList);
const zuk::KliListSingletonRegistrar g_zRegModelBodies(&g_zModelBodies);
const zuk::KliListSingletonRegistrar g_zRegModelAssemblies(&g_zModelAssemblies);
const zuk::KliListSingletonRegistrar g_zRegChildInstances(&g_zChildInstances);
const zuk::KliListSingletonRegistrar g_zRegAssemblyContent(&g_zAssemblyContent);
const zuk::KliListSingletonRegistrar g_zRegBodyContent(&g_zBodyContent);
}  // namespace KacAssemblyLists_cpp

namespace zuk {

// The shared loops: the step rule, the loaded-body filter of the model's body
// list and the current body are the same for every list object.
int KacSnapshotList::DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                        void* pUserData, int iProgressStart, int iProgressEnd) const {
  try {
    return KliDoForAllLive(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
  }
  KXU_CATCH_RETHROW("KacSnapshotList::DoForAllWithDataPB", KacAssemblyLists_cpp::kSrc)
}
int KacSnapshotList::DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                               void* pUserData, int iProgressStart, int iProgressEnd) const {
  try {
    return KliDoForAllByTable(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
  }
  KXU_CATCH_RETHROW("KacSnapshotList::DoForAllWithDataByTablePB", KacAssemblyLists_cpp::kSrc)
}
int KacSnapshotList::DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                                                    int iErrorMode, void* pUserData, int iProgressStart,
                                                    int iProgressEnd) const {
  try {
    return KliDoForAllByTableCheck(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart,
                                   iProgressEnd);
  }
  KXU_CATCH_RETHROW("KacSnapshotList::DoForAllWithDataByTableCheckPB", KacAssemblyLists_cpp::kSrc)
}

// ---- KacModelContentList ---------------------------------------------------------

void* KacModelContentList::GetParentElement(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return KacAssemblyLists_cpp::LinkOf(m_iListType, pElement)->pParent;
  }
  KXU_CATCH_RETHROW("KacModelContentList::GetParentElement", KacAssemblyLists_cpp::kSrc)
}

void* KacModelContentList::GetNextElement(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const AxLinkControl* const pzLink = KacAssemblyLists_cpp::LinkOf(m_iListType, pElement);
    if (pzLink->pParent == nullptr) return nullptr;
    // The ring wraps; the walk ends where the owner's list begins.
    return pzLink->pNext == ListOf(m_iListType, pzLink->pParent)->pFirst ? nullptr : pzLink->pNext;
  }
  KXU_CATCH_RETHROW("KacModelContentList::GetNextElement", KacAssemblyLists_cpp::kSrc)
}

void* KacModelContentList::GetPrevElement(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const AxLinkControl* const pzLink = KacAssemblyLists_cpp::LinkOf(m_iListType, pElement);
    if (pzLink->pParent == nullptr) return nullptr;
    return pElement == ListOf(m_iListType, pzLink->pParent)->pFirst ? nullptr : pzLink->pPrev;
  }
  KXU_CATCH_RETHROW("KacModelContentList::GetPrevElement", KacAssemblyLists_cpp::kSrc)
}

void* KacModelContentList::GetFirstElement(void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return KacAssemblyLists_cpp::ListOf(m_iListType, pOwner)->pFirst;
  }
  KXU_CATCH_RETHROW("KacModelContentList::GetFirstElement", KacAssemblyLists_cpp::kSrc)
}

int KacModelContentList::GetElementNumber(void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    void* const pFirst = KacAssemblyLists_cpp::ListOf(m_iListType, pOwner)->pFirst;
    int nCount = 0;
    for (void* pElement = pFirst; pElement != nullptr; pElement = GetNextElement(pElement)) ++nCount;
    return nCount;
  }
  KXU_CATCH_RETHROW("KacModelContentList::GetElementNumber", KacAssemblyLists_cpp::kSrc)
}

void KacModelContentList::InsertBetween(void* pOwner, void* pBefore, void* pAfter, void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  AxLinkControl* const pzLink = LinkOf(m_iListType, pElement);
  Require(pzLink->pParent == nullptr, "pzLink->pParent == 0", __LINE__);
  pzLink->pParent = pOwner;
  pzLink->pPrev = pBefore;
  pzLink->pNext = pAfter;
  LinkOf(m_iListType, pBefore)->pNext = pElement;
  LinkOf(m_iListType, pAfter)->pPrev = pElement;
}

void KacModelContentList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    AxListHead* const pzHead = ListOf(m_iListType, pOwner);
    if (pzHead->pFirst == nullptr) {
      AxLinkControl* const pzLink = LinkOf(m_iListType, pElement);
      Require(pzLink->pParent == nullptr, "pzLink->pParent == 0", __LINE__);
      *pzLink = AxLinkControl{pOwner, pElement, pElement};
      pzHead->pFirst = pElement;
      pzHead->pLast = pElement;
      return;
    }
    InsertBetween(pOwner, pzHead->pLast, pzHead->pFirst, pElement);
    pzHead->pLast = pElement;
  }
  KXU_CATCH_RETHROW("KacModelContentList::PushBack", kSrc)
}

void KacModelContentList::PushFront(void* pElement, void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    AxListHead* const pzHead = ListOf(m_iListType, pOwner);
    const bool bEmpty = pzHead->pFirst == nullptr;
    PushBack(pElement, pOwner);
    if (bEmpty) return;
    // In a ring the new last member becomes the first by moving the start.
    pzHead->pLast = LinkOf(m_iListType, pElement)->pPrev;
    pzHead->pFirst = pElement;
  }
  KXU_CATCH_RETHROW("KacModelContentList::PushFront", kSrc)
}

void KacModelContentList::InsertBefore(void* pElement, void* pReference) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const AxLinkControl* const pzRef = LinkOf(m_iListType, pReference);
    Require(pzRef->pParent != nullptr, "pzParent != 0", __LINE__);
    AxListHead* const pzHead = ListOf(m_iListType, pzRef->pParent);
    InsertBetween(pzRef->pParent, pzRef->pPrev, pReference, pElement);
    if (pzHead->pFirst == pReference) pzHead->pFirst = pElement;
  }
  KXU_CATCH_RETHROW("KacModelContentList::InsertBefore", kSrc)
}

void KacModelContentList::InsertAfter(void* pElement, void* pReference) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const AxLinkControl* const pzRef = LinkOf(m_iListType, pReference);
    Require(pzRef->pParent != nullptr, "pzParent != 0", __LINE__);
    AxListHead* const pzHead = ListOf(m_iListType, pzRef->pParent);
    InsertBetween(pzRef->pParent, pReference, pzRef->pNext, pElement);
    if (pzHead->pLast == pReference) pzHead->pLast = pElement;
  }
  KXU_CATCH_RETHROW("KacModelContentList::InsertAfter", kSrc)
}

void KacModelContentList::SetFirstElement(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(m_iListType, pElement);
    Require(pzLink->pParent != nullptr, "pzElm != 0", __LINE__);
    AxListHead* const pzHead = ListOf(m_iListType, pzLink->pParent);
    pzHead->pFirst = pElement;
    pzHead->pLast = pzLink->pPrev;
  }
  KXU_CATCH_RETHROW("KacModelContentList::SetFirstElement", kSrc)
}

bool KacModelContentList::RemoveFromList(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    AxLinkControl* const pzLink = LinkOf(m_iListType, pElement);
    if (pzLink->pParent == nullptr) return false;
    AxListHead* const pzHead = ListOf(m_iListType, pzLink->pParent);
    const bool bOnly = pzLink->pNext == pElement;
    if (bOnly) {
      pzHead->pFirst = nullptr;
      pzHead->pLast = nullptr;
    } else {
      LinkOf(m_iListType, pzLink->pPrev)->pNext = pzLink->pNext;
      LinkOf(m_iListType, pzLink->pNext)->pPrev = pzLink->pPrev;
      if (pzHead->pFirst == pElement) pzHead->pFirst = pzLink->pNext;
      if (pzHead->pLast == pElement) pzHead->pLast = pzLink->pPrev;
    }
    *pzLink = AxLinkControl{nullptr, nullptr, nullptr};
    return bOnly;
  }
  KXU_CATCH_RETHROW("KacModelContentList::RemoveFromList", kSrc)
}

// ---- KacAsmInstList --------------------------------------------------------------

void* KacAsmInstList::GetParentElement(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return WithMemberRUH(m_iListType, AsmInstOf(pElement), [](const auto& zRUH) { return OwnerRecordOf(zRUH); });
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetParentElement", kSrc)
}

void* KacAsmInstList::GetNextElement(void* pElement) const {
  try {
    return KacAssemblyLists_cpp::NeighbourInstance(m_iListType, pElement, true);
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetNextElement", KacAssemblyLists_cpp::kSrc)
}

void* KacAsmInstList::GetPrevElement(void* pElement) const {
  try {
    return KacAssemblyLists_cpp::NeighbourInstance(m_iListType, pElement, false);
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetPrevElement", KacAssemblyLists_cpp::kSrc)
}

void* KacAsmInstList::GetFirstElement(void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return WithOwnerRUH(m_iListType, pOwner, [](auto& zRUH) -> void* {
      const auto* const pzFirst = zRUH.GetFirstRUH();
      return pzFirst == nullptr ? nullptr : HandleOf(pzFirst->GetObject());
    });
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetFirstElement", kSrc)
}

int KacAsmInstList::GetElementNumber(void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    return WithOwnerRUH(m_iListType, pOwner, [](auto& zRUH) { return static_cast<int>(zRUH.GetSize()); });
  }
  KXU_CATCH_RETHROW("KacAsmInstList::GetElementNumber", kSrc)
}

void KacAsmInstList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacAssemblyLists_cpp;
  try {
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzAsmInst(AsmInstOf(pElement));
    if (m_iListType == kChildInstanceList)
      AssemblyOf(pOwner)->AddChildAsmInst(pzAsmInst);
    else if (m_iListType == kAssemblyContentList)
      AssemblyOf(pOwner)->AddParentAsmInst(pzAsmInst);
    else
      BodyOf(pOwner)->AddAsmInst(pzAsmInst);
  }
  KXU_CATCH_RETHROW("KacAsmInstList::PushBack", kSrc)
}

void KacAsmInstList::ReportNotSupported(const char* acName) const {
  ax_ReportCalleeError(acName, 0, "not supported now", KacAssemblyLists_cpp::kSrc, __LINE__);
}

void KacAsmInstList::PushFront(void* pElement, void* pOwner) const {
  ReportNotSupported("PushFront");
  PushBack(pElement, pOwner);
}

void KacAsmInstList::InsertBefore(void* pElement, void* pReference) const {
  ReportNotSupported("InsertBefore");
  PushBack(pElement, GetParentElement(pReference));
}

void KacAsmInstList::InsertAfter(void* pElement, void* pReference) const {
  ReportNotSupported("InsertAfter");
  PushBack(pElement, GetParentElement(pReference));
}

void KacAsmInstList::SetFirstElement(void*) const { ReportNotSupported("SetFirstElement"); }

bool KacAsmInstList::RemoveFromList(void* pElement) const {
  using namespace KacAssemblyLists_cpp;
  try {
    void* const pOwner = GetParentElement(pElement);
    if (pOwner == nullptr) return false;
    const kfc::KxmSmartPtr<kfc::KxmAsmInst> pzAsmInst(AsmInstOf(pElement));
    if (m_iListType == kChildInstanceList)
      AssemblyOf(pOwner)->RemoveChildAsmInst(pzAsmInst);
    else if (m_iListType == kAssemblyContentList)
      AssemblyOf(pOwner)->RemoveParentAsmInst(pzAsmInst);
    else
      BodyOf(pOwner)->RemoveAsmInst(pzAsmInst);
    return GetElementNumber(pOwner) == 0;
  }
  KXU_CATCH_RETHROW("KacAsmInstList::RemoveFromList", kSrc)
}

}  // namespace zuk
