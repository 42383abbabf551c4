// The record lists' ring edits and navigation over the link accessors.
#include "zuk_env/KliZukListOldImpl.h"

#include "kfc_utility/KxuException.h"
#include "zuk_env/KliListInterfaceImpl.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KliZukListOldImpl_cpp {
constexpr const char* kSrc = "src/zuk_env/KliZukListOldImpl";

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

/// A failed accessor raises with its name.
void Check(int iStatus, const char* acCallee, int iLine) {
  if (iStatus != 0) throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine);
}

void* ReadLink(int (*pfnRead)(const AxLinkControl*, void**), const AxLinkControl* pzLink, const char* acCallee,
               int iLine) {
  void* pElement = nullptr;
  Check(pfnRead(pzLink, &pElement), acCallee, iLine);
  return pElement;
}
}  // namespace KliZukListOldImpl_cpp

namespace zuk {

#define KLI_ZUK_CATCH(op) KXU_CATCH_RETHROW("KliZukListOldImpl::" op, KliZukListOldImpl_cpp::kSrc)

AxLinkControl* KliZukListOldImpl::GetLinkCtrl(void* pElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    Require(pElement != 0, "pzLink != 0", __LINE__);
    AxLinkControl* pzLink = nullptr;
    Check(ax_GetLinkCtl(pElement, m_iListType, &pzLink), "ax_GetLinkCtl", __LINE__);
    return pzLink;
  }
  KLI_ZUK_CATCH("GetLinkCtrl")
}

AxListControl* KliZukListOldImpl::GetListCtrl(void* pOwner) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    Require(pOwner != 0, "pzList != 0", __LINE__);
    AxListControl* pzList = nullptr;
    Check(ax_GetListCtl(pOwner, m_iListType, &pzList), "ax_GetListCtl", __LINE__);
    return pzList;
  }
  KLI_ZUK_CATCH("GetListCtrl")
}

void* KliZukListOldImpl::GetParentElement(void* pElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    return ReadLink(ax_GetLinkParent, GetLinkCtrl(pElement), "ax_GetLinkParent", __LINE__);
  }
  KLI_ZUK_CATCH("GetParentElement")
}

void* KliZukListOldImpl::GetNextElement(void* pElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    return ReadLink(ax_GetLinkNext, GetLinkCtrl(pElement), "ax_GetLinkNext", __LINE__);
  }
  KLI_ZUK_CATCH("GetNextElement")
}

void* KliZukListOldImpl::GetPrevElement(void* pElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    return ReadLink(ax_GetLinkPrev, GetLinkCtrl(pElement), "ax_GetLinkPrev", __LINE__);
  }
  KLI_ZUK_CATCH("GetPrevElement")
}

void* KliZukListOldImpl::GetFirstElement(void* pOwner) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    void* pFirst = nullptr;
    Check(ax_GetListFirst(GetListCtrl(pOwner), &pFirst), "GetFirstElement", __LINE__);
    return pFirst;
  }
  KLI_ZUK_CATCH("GetFirstElement")
}

int KliZukListOldImpl::GetElementNumber(void* pOwner) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    int nElement = 0;
    Check(ax_GetListElementNumber(GetListCtrl(pOwner), &nElement), "ax_GetListElementNumber", __LINE__);
    return nElement;
  }
  KLI_ZUK_CATCH("GetElementNumber")
}

void KliZukListOldImpl::ConnectLinkCtrl(void* pA, AxLinkControl* pzA, void* pB, AxLinkControl* pzB) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    Check(ax_SetLinkPrev(pzB, pA), "ax_SetLinkPrev", __LINE__);
    Check(ax_SetLinkNext(pzA, pB), "ax_SetLinkNext", __LINE__);
  }
  KLI_ZUK_CATCH("ConnectLinkCtrl")
}

void KliZukListOldImpl::InsertLinkCtrl(void* pOwner, void* pBefore, AxLinkControl* pzBefore, void* pAfter,
                                       AxLinkControl* pzAfter, void* pElement, AxLinkControl* pzElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    Require(pzElement->pParent == 0, "pzLink->pParent == 0", __LINE__);
    Check(ax_SetLinkParent(pzElement, pOwner), "ax_SetLinkParent", __LINE__);
    ConnectLinkCtrl(pBefore, pzBefore, pElement, pzElement);
    ConnectLinkCtrl(pElement, pzElement, pAfter, pzAfter);
  }
  KLI_ZUK_CATCH("InsertLinkCtrl")
}

void KliZukListOldImpl::InsertToEnd(void* pElement, void* pOwner, bool bFront) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    AxListControl* const pzList = GetListCtrl(pOwner);
    AxLinkControl* const pzElement = GetLinkCtrl(pElement);
    void* pFirst = nullptr;
    Check(ax_GetListFirst(pzList, &pFirst), "ax_GetListFirst", __LINE__);
    if (pFirst != nullptr) {
      AxLinkControl* const pzFirst = GetLinkCtrl(pFirst);
      void* const pLast = ReadLink(ax_GetLinkPrev, pzFirst, "ax_GetLinkPrev", __LINE__);
      InsertLinkCtrl(pOwner, pLast, GetLinkCtrl(pLast), pFirst, pzFirst, pElement, pzElement);
      // In a ring the new last member becomes the first by moving the start.
      if (bFront) Check(ax_SetListFirst(pzList, pElement), "ax_SetListFirst", __LINE__);
    } else {
      Require(pzElement->pParent == 0, "pzLink->pParent == 0", __LINE__);
      Check(ax_SetLinkParent(pzElement, pOwner), "ax_SetLinkParent", __LINE__);
      Check(ax_SetListFirst(pzList, pElement), "ax_SetListFirst", __LINE__);
      ConnectLinkCtrl(pElement, pzElement, pElement, pzElement);
    }
    Check(ax_IncrementElementNumber(pzList), "ax_IncrementElementNumber", __LINE__);
  }
  KLI_ZUK_CATCH("InsertToEnd")
}

void KliZukListOldImpl::PushBack(void* pElement, void* pOwner) const {
  try {
    InsertToEnd(pElement, pOwner, false);
  }
  KLI_ZUK_CATCH("PushBack")
}

void KliZukListOldImpl::PushFront(void* pElement, void* pOwner) const {
  try {
    InsertToEnd(pElement, pOwner, true);
  }
  KLI_ZUK_CATCH("PushFront")
}

void KliZukListOldImpl::InsertAfter(void* pElement, void* pReference) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    AxLinkControl* const pzReference = GetLinkCtrl(pReference);
    void* const pOwner = ReadLink(ax_GetLinkParent, pzReference, "ax_GetLinkParent", __LINE__);
    // A reference in no list has no ring to insert into.
    Require(pOwner != 0, "pzParent != 0", __LINE__);
    void* const pAfter = ReadLink(ax_GetLinkNext, pzReference, "ax_GetLinkNext", __LINE__);
    InsertLinkCtrl(pOwner, pReference, pzReference, pAfter, GetLinkCtrl(pAfter), pElement, GetLinkCtrl(pElement));
    Check(ax_IncrementElementNumber(GetListCtrl(pOwner)), "ax_IncrementElementNumber", __LINE__);
  }
  KLI_ZUK_CATCH("InsertAfter")
}

void KliZukListOldImpl::InsertBefore(void* pElement, void* pReference) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    AxLinkControl* const pzReference = GetLinkCtrl(pReference);
    void* const pOwner = ReadLink(ax_GetLinkParent, pzReference, "ax_GetLinkParent", __LINE__);
    Require(pOwner != 0, "pzParent != 0", __LINE__);
    void* const pBefore = ReadLink(ax_GetLinkPrev, pzReference, "ax_GetLinkPrev", __LINE__);
    InsertLinkCtrl(pOwner, pBefore, GetLinkCtrl(pBefore), pReference, pzReference, pElement, GetLinkCtrl(pElement));
    Check(ax_IncrementElementNumber(GetListCtrl(pOwner)), "ax_IncrementElementNumber", __LINE__);
  }
  KLI_ZUK_CATCH("InsertBefore")
}

void KliZukListOldImpl::SetFirstElement(void* pElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    void* pOwner = nullptr;
    Check(ax_GetParentElement(pElement, m_iListType, &pOwner), "ax_GetParentElement", __LINE__);
    Require(pOwner != 0, "pzElm != 0", __LINE__);
    AxListControl* pzList = nullptr;
    Check(ax_GetListCtl(pOwner, m_iListType, &pzList), "ax_GetListCtl", __LINE__);
    Check(ax_SetListFirst(pzList, pElement), "ax_SetListFirst", __LINE__);
  }
  KLI_ZUK_CATCH("SetFirstElement")
}

bool KliZukListOldImpl::RemoveFromList(void* pElement) const {
  using namespace KliZukListOldImpl_cpp;
  try {
    AxLinkControl* const pzElement = GetLinkCtrl(pElement);
    void* const pOwner = ReadLink(ax_GetLinkParent, pzElement, "ax_GetLinkParent", __LINE__);
    if (pOwner == nullptr) return false;
    void* const pPrev = ReadLink(ax_GetLinkPrev, pzElement, "ax_GetLinkPrev", __LINE__);
    void* const pNext = ReadLink(ax_GetLinkNext, pzElement, "ax_GetLinkNext", __LINE__);
    AxListControl* const pzList = GetListCtrl(pOwner);
    void* pFirst = nullptr;
    Check(ax_GetListFirst(pzList, &pFirst), "ax_GetListFirst", __LINE__);
    bool bEmptied = false;
    if (pFirst == pElement) {
      bEmptied = pPrev == pElement;
      Check(ax_SetListFirst(pzList, bEmptied ? nullptr : pNext), "ax_SetListFirst", __LINE__);
    }
    // For the only member this links it to itself, which the clearing undoes.
    ConnectLinkCtrl(pPrev, GetLinkCtrl(pPrev), pNext, GetLinkCtrl(pNext));
    Check(ax_SetLinkPrev(pzElement, nullptr), "ax_SetLinkPrev", __LINE__);
    Check(ax_SetLinkNext(pzElement, nullptr), "ax_SetLinkNext", __LINE__);
    Check(ax_SetLinkParent(pzElement, nullptr), "ax_SetLinkParent", __LINE__);
    Check(ax_DecrementElementNumber(pzList), "ax_DecrementElementNumber", __LINE__);
    return bEmptied;
  }
  KLI_ZUK_CATCH("RemoveFromList")
}

int KliZukListOldImpl::DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                          void* pUserData, int iProgressStart, int iProgressEnd) const {
  try {
    return KliDoForAllLive(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
  }
  KLI_ZUK_CATCH("DoForAllWithDataPB")
}

int KliZukListOldImpl::DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                                 void* pUserData, int iProgressStart, int iProgressEnd) const {
  try {
    return KliDoForAllByTable(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
  }
  KLI_ZUK_CATCH("DoForAllWithDataByTablePB")
}

int KliZukListOldImpl::DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                                                      int iErrorMode, void* pUserData, int iProgressStart,
                                                      int iProgressEnd) const {
  try {
    return KliDoForAllByTableCheck(*this, pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart,
                                   iProgressEnd);
  }
  KLI_ZUK_CATCH("DoForAllWithDataByTableCheckPB")
}

#undef KLI_ZUK_CATCH

}  // namespace zuk
