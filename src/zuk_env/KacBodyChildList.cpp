// The list object of list type 16.
#include "zuk_env/KacBodyChildList.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_HistoryData.h"
#include "zuk_env/ax_BodyRecord.h"
#include "zuk_list/st_InitializeZukList.h"

namespace KacBodyChildList_cpp {
constexpr const char* kSrc = "src/zuk_env/KacBodyChildList";
constexpr int kBodyHistoryList = 16;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// The history record's three link words are its link control.
AxLinkControl* LinkOf(void* pElement) {
  Require(pElement != nullptr, "pzLink != 0", __LINE__);
  auto* const pzHistory = static_cast<_AX_HISTORY*>(pElement);
  Require(pzHistory->zHead.m_eTypeSelf == AX_HISTORY_TYPE, "eType == AX_HISTORY_TYPE", __LINE__);
  static_assert(sizeof(pzHistory->apLink) == sizeof(AxLinkControl));
  return reinterpret_cast<AxLinkControl*>(pzHistory->apLink);
}

AxListControl* ListOf(void* pOwner) {
  Require(pOwner != nullptr, "pzList != 0", __LINE__);
  auto* const pzBody = static_cast<_AX_BODY*>(pOwner);
  Require(pzBody->zHead.m_eTypeSelf == AX_BODY_TYPE, "eType == AX_BODY_TYPE", __LINE__);
  return &pzBody->zHistoryList;
}

const zuk::KacBodyChildList g_zBodyHistories(kBodyHistoryList);
const zuk::KliListSingletonRegistrar g_zRegBodyHistories(&g_zBodyHistories);
}  // namespace KacBodyChildList_cpp

namespace zuk {

void* KacBodyChildList::GetParentElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    return LinkOf(pElement)->pParent;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetParentElement", kSrc)
}

void* KacBodyChildList::GetNextElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(pElement);
    if (pzLink->pParent == nullptr) return nullptr;
    return pzLink->pNext == ListOf(pzLink->pParent)->pFirst ? nullptr : pzLink->pNext;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetNextElement", kSrc)
}

void* KacBodyChildList::GetPrevElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(pElement);
    if (pzLink->pParent == nullptr) return nullptr;
    return pElement == ListOf(pzLink->pParent)->pFirst ? nullptr : pzLink->pPrev;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetPrevElement", kSrc)
}

void* KacBodyChildList::GetFirstElement(void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    return ListOf(pOwner)->pFirst;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetFirstElement", kSrc)
}

int KacBodyChildList::GetElementNumber(void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    return ListOf(pOwner)->nElement;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::GetElementNumber", kSrc)
}

void KacBodyChildList::InsertBetween(void* pOwner, void* pBefore, void* pAfter, void* pElement) const {
  using namespace KacBodyChildList_cpp;
  AxLinkControl* const pzLink = LinkOf(pElement);
  // A member of another list would leave that ring broken.
  Require(pzLink->pParent == nullptr, "pzLink->pParent == 0", __LINE__);
  pzLink->pParent = pOwner;
  pzLink->pPrev = pBefore;
  pzLink->pNext = pAfter;
  LinkOf(pBefore)->pNext = pElement;
  LinkOf(pAfter)->pPrev = pElement;
  ++ListOf(pOwner)->nElement;
}

void KacBodyChildList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    AxListControl* const pzList = ListOf(pOwner);
    if (pzList->pFirst == nullptr) {
      AxLinkControl* const pzLink = LinkOf(pElement);
      Require(pzLink->pParent == nullptr, "pzLink->pParent == 0", __LINE__);
      *pzLink = AxLinkControl{pOwner, pElement, pElement};
      pzList->pFirst = pElement;
      pzList->nElement = 1;
      return;
    }
    InsertBetween(pOwner, LinkOf(pzList->pFirst)->pPrev, pzList->pFirst, pElement);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::PushBack", kSrc)
}

void KacBodyChildList::PushFront(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    PushBack(pElement, pOwner);
    // In a ring the new last member becomes the first by moving the start.
    ListOf(pOwner)->pFirst = pElement;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::PushFront", kSrc)
}

void KacBodyChildList::InsertBefore(void* pElement, void* pReference) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzRef = LinkOf(pReference);
    Require(pzRef->pParent != nullptr, "pzParent != 0", __LINE__);
    AxListControl* const pzList = ListOf(pzRef->pParent);
    InsertBetween(pzRef->pParent, pzRef->pPrev, pReference, pElement);
    if (pzList->pFirst == pReference) pzList->pFirst = pElement;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::InsertBefore", kSrc)
}

void KacBodyChildList::InsertAfter(void* pElement, void* pReference) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzRef = LinkOf(pReference);
    Require(pzRef->pParent != nullptr, "pzParent != 0", __LINE__);
    InsertBetween(pzRef->pParent, pReference, pzRef->pNext, pElement);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::InsertAfter", kSrc)
}

void KacBodyChildList::SetFirstElement(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const AxLinkControl* const pzLink = LinkOf(pElement);
    Require(pzLink->pParent != nullptr, "pzElm != 0", __LINE__);
    ListOf(pzLink->pParent)->pFirst = pElement;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::SetFirstElement", kSrc)
}

bool KacBodyChildList::RemoveFromList(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    AxLinkControl* const pzLink = LinkOf(pElement);
    if (pzLink->pParent == nullptr) return false;
    AxListControl* const pzList = ListOf(pzLink->pParent);
    const bool bOnly = pzLink->pNext == pElement;
    if (bOnly) {
      pzList->pFirst = nullptr;
    } else {
      LinkOf(pzLink->pPrev)->pNext = pzLink->pNext;
      LinkOf(pzLink->pNext)->pPrev = pzLink->pPrev;
      if (pzList->pFirst == pElement) pzList->pFirst = pzLink->pNext;
    }
    *pzLink = AxLinkControl{nullptr, nullptr, nullptr};
    if (pzList->nElement > 0) --pzList->nElement;
    return bOnly;
  }
  KXU_CATCH_RETHROW("KacBodyChildList::RemoveFromList", kSrc)
}

}  // namespace zuk
