// The list objects of list types 15 and 16.
#include "zuk_env/KacBodyChildList.h"

#include "kfc_model/KxmCompRep.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_access/ax_PrimitiveData.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/KacYrf2Element.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KacBodyChildList_cpp {
constexpr const char* kSrc = "src/zuk_env/KacBodyChildList";
constexpr int kBodyPrimitiveList = 15;
constexpr int kBodyHistoryList = 16;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// The record's three link words are its link control; primitives and
// histories both keep them right after the element head.
static_assert(sizeof(_AX_HISTORY::apLink) == sizeof(AxLinkControl));
static_assert(sizeof(_AX_PRIMITIVE::apLink) == sizeof(AxLinkControl));

AxLinkControl* LinkOf(void* pElement, int iListType) {
  Require(pElement != nullptr, "pzLink != 0", __LINE__);
  const uint8_t eType = static_cast<const kfc::KxmYrf2ElementHeadInfo*>(pElement)->m_eTypeSelf;
  if (iListType == kBodyPrimitiveList) {
    Require(eType == AX_PRIMITIVE_TYPE, "eType == AX_PRIMITIVE_TYPE", __LINE__);
    return reinterpret_cast<AxLinkControl*>(static_cast<_AX_PRIMITIVE*>(pElement)->apLink);
  }
  Require(eType == AX_HISTORY_TYPE, "eType == AX_HISTORY_TYPE", __LINE__);
  return reinterpret_cast<AxLinkControl*>(static_cast<_AX_HISTORY*>(pElement)->apLink);
}

AxListControl* ListOf(void* pOwner, int iListType) {
  Require(pOwner != nullptr, "pzList != 0", __LINE__);
  auto* const pzBody = static_cast<_AX_BODY*>(pOwner);
  Require(pzBody->zHead.m_eTypeSelf == AX_BODY_TYPE, "eType == AX_BODY_TYPE", __LINE__);
  return iListType == kBodyPrimitiveList ? &pzBody->zPrimitiveList : &pzBody->zHistoryList;
}

// The element's KacYrf2Element into *ppzOut; null when it has no data-model
// element. Never creates one: joining a list does not make a representative.
void st_GetYrf2Element(kfc::KxmSmartPtr<zuk::KacYrf2Element>* ppzOut, void* pElement) {
  try {
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = zuk::KacElementCast::GetElementForAttrUse(pElement, false);
    if (pzElement.IsNull()) {
      *ppzOut = nullptr;
      return;
    }
    kfc::KxmElement* const pzObject = pzElement.GetPointer();
    const bool bYrf2 = pzObject != nullptr && pzObject->IsKindOf(zuk::KacYrf2Element::StaticRuntimeClass());
    Require(bYrf2, "!pzYrf2Elem.IsNull()", __LINE__);
    *ppzOut = static_cast<zuk::KacYrf2Element*>(pzObject);
  }
  KXU_CATCH_RETHROW("st_GetYrf2Element", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmCompRep> st_GetBrep(void* pBody) {
  try {
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    if (ax_GetBodyYrf3CompRep(static_cast<const _AX_BODY*>(pBody), &pzRep) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyYrf3CompRep", kSrc, __LINE__);
    Require(!pzRep.IsNull(), "!pzRep.IsNull()", __LINE__);
    Require(pzRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE, "pzRep->GetCompRepType() == KelCompRep::BREP_TYPE",
            __LINE__);
    return pzRep;
  }
  KXU_CATCH_RETHROW("st_GetBrep", kSrc)
}

const zuk::KacBodyChildList g_zBodyPrimitives(kBodyPrimitiveList);
const zuk::KliListSingletonRegistrar g_zRegBodyPrimitives(&g_zBodyPrimitives);
const zuk::KacBodyChildList g_zBodyHistories(kBodyHistoryList);
const zuk::KliListSingletonRegistrar g_zRegBodyHistories(&g_zBodyHistories);
}  // namespace KacBodyChildList_cpp

namespace zuk {

void* KacBodyChildList::GetParentElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    return LinkOf(pElement, m_iListType)->pParent;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetParentElement", kSrc)
}

void* KacBodyChildList::GetNextElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(pElement, m_iListType);
    if (pzLink->pParent == nullptr) return nullptr;
    return pzLink->pNext == ListOf(pzLink->pParent, m_iListType)->pFirst ? nullptr : pzLink->pNext;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetNextElement", kSrc)
}

void* KacBodyChildList::GetPrevElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(pElement, m_iListType);
    if (pzLink->pParent == nullptr) return nullptr;
    return pElement == ListOf(pzLink->pParent, m_iListType)->pFirst ? nullptr : pzLink->pPrev;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetPrevElement", kSrc)
}

void* KacBodyChildList::GetFirstElement(void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    return ListOf(pOwner, m_iListType)->pFirst;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetFirstElement", kSrc)
}

int KacBodyChildList::GetElementNumber(void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    return ListOf(pOwner, m_iListType)->nElement;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetElementNumber", kSrc)
}

void KacBodyChildList::InsertBetween(void* pOwner, void* pBefore, void* pAfter, void* pElement) const {
  using namespace KacBodyChildList_cpp;
  AxLinkControl* const pzLink = LinkOf(pElement, m_iListType);
  // A member of another list would leave that ring broken.
  Require(pzLink->pParent == nullptr, "pzLink->pParent == 0", __LINE__);
  pzLink->pParent = pOwner;
  pzLink->pPrev = pBefore;
  pzLink->pNext = pAfter;
  LinkOf(pBefore, m_iListType)->pNext = pElement;
  LinkOf(pAfter, m_iListType)->pPrev = pElement;
  ++ListOf(pOwner, m_iListType)->nElement;
}

// The record links of a push to the back, without the data-model step.
void KacBodyChildList::LinkBack(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  AxListControl* const pzList = ListOf(pOwner, m_iListType);
  if (pzList->pFirst == nullptr) {
    AxLinkControl* const pzLink = LinkOf(pElement, m_iListType);
    Require(pzLink->pParent == nullptr, "pzLink->pParent == 0", __LINE__);
    *pzLink = AxLinkControl{pOwner, pElement, pElement};
    pzList->pFirst = pElement;
    pzList->nElement = 1;
    return;
  }
  InsertBetween(pOwner, LinkOf(pzList->pFirst, m_iListType)->pPrev, pzList->pFirst, pElement);
}

void KacBodyChildList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = LinkOf(pElement, m_iListType)->pParent;
    LinkBack(pElement, pOwner);
    if (pOwner != pOldParent) AttachInYrf3(pElement, pOwner);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::PushBack", kSrc)
}

void KacBodyChildList::PushFront(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = LinkOf(pElement, m_iListType)->pParent;
    LinkBack(pElement, pOwner);
    // In a ring the new last member becomes the first by moving the start.
    ListOf(pOwner, m_iListType)->pFirst = pElement;
    if (pOwner != pOldParent) AttachInYrf3(pElement, pOwner);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::PushFront", kSrc)
}

void KacBodyChildList::InsertBefore(void* pElement, void* pReference) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = LinkOf(pElement, m_iListType)->pParent;
    const AxLinkControl* const pzRef = LinkOf(pReference, m_iListType);
    void* const pParent = pzRef->pParent;
    Require(pParent != nullptr, "pzParent != 0", __LINE__);
    AxListControl* const pzList = ListOf(pParent, m_iListType);
    InsertBetween(pParent, pzRef->pPrev, pReference, pElement);
    if (pzList->pFirst == pReference) pzList->pFirst = pElement;
    if (pParent != pOldParent) AttachInYrf3(pElement, pParent);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::InsertBefore", kSrc)
}

void KacBodyChildList::InsertAfter(void* pElement, void* pReference) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = LinkOf(pElement, m_iListType)->pParent;
    const AxLinkControl* const pzRef = LinkOf(pReference, m_iListType);
    void* const pParent = pzRef->pParent;
    Require(pParent != nullptr, "pzParent != 0", __LINE__);
    InsertBetween(pParent, pReference, pzRef->pNext, pElement);
    if (pParent != pOldParent) AttachInYrf3(pElement, pParent);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::InsertAfter", kSrc)
}

void KacBodyChildList::SetFirstElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(pElement, m_iListType);
    Require(pzLink->pParent != nullptr, "pzElm != 0", __LINE__);
    ListOf(pzLink->pParent, m_iListType)->pFirst = pElement;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::SetFirstElement", kSrc)
}

bool KacBodyChildList::RemoveFromList(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    AxLinkControl* const pzLink = LinkOf(pElement, m_iListType);
    bool bOnly = false;
    if (pzLink->pParent != nullptr) {
      AxListControl* const pzList = ListOf(pzLink->pParent, m_iListType);
      bOnly = pzLink->pNext == pElement;
      if (bOnly) {
        pzList->pFirst = nullptr;
      } else {
        LinkOf(pzLink->pPrev, m_iListType)->pNext = pzLink->pNext;
        LinkOf(pzLink->pNext, m_iListType)->pPrev = pzLink->pPrev;
        if (pzList->pFirst == pElement) pzList->pFirst = pzLink->pNext;
      }
      *pzLink = AxLinkControl{nullptr, nullptr, nullptr};
      if (pzList->nElement > 0) --pzList->nElement;
    }
    DetachInYrf3(pElement);
    return bOnly;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::RemoveFromList", kSrc)
}

bool KacBodyChildList::AttachInYrf3(void* pElement, void* pBody) const {
  using namespace KacBodyChildList_cpp;
  try {
    kfc::KxmSmartPtr<KacYrf2Element> pzYrf2Elem;
    st_GetYrf2Element(&pzYrf2Elem, pElement);
    if (pzYrf2Elem.IsNull()) return false;
    pzYrf2Elem->AttachToBrep(st_GetBrep(pBody));
    return true;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::AttachInYrf3", kSrc)
}

bool KacBodyChildList::DetachInYrf3(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    kfc::KxmSmartPtr<KacYrf2Element> pzYrf2Elem;
    st_GetYrf2Element(&pzYrf2Elem, pElement);
    if (pzYrf2Elem.IsNull()) return false;
    pzYrf2Elem->DetachFromBrep(nullptr);
    return true;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::DetachInYrf3", kSrc)
}

}  // namespace zuk
