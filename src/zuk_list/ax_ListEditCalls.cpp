// The public calls that put an element into a list or reorder a list.
#include "zuk_list/ax_ListEditCalls.h"

#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ListEditCalls_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_ListEditCalls";

enum class Insert { kBack, kFront, kAfter, kBefore };

const zuk::KliListInterface* st_ListOf(const char* acName, int iListType) {
  const zuk::KliListInterface* pzList = nullptr;
  if (ax_GetListInterface(iListType, &pzList) != 0) {
    ax_ReportError(acName, 99, "ax_GetListInterface", kSrc, __LINE__);
    return nullptr;
  }
  return pzList;
}

// pTarget is the owner for the push forms and the reference member otherwise.
int st_Insert(const char* acName, Insert eInsert, void* pElement, void* pTarget, int iListType) {
  const zuk::KliListInterface* const pzList = st_ListOf(acName, iListType);
  if (pzList == nullptr) return 99;
  void* pParent = nullptr;
  try {
    switch (eInsert) {
      case Insert::kBack:
        pzList->PushBack(pElement, pTarget);
        break;
      case Insert::kFront:
        pzList->PushFront(pElement, pTarget);
        break;
      case Insert::kAfter:
        pzList->InsertAfter(pElement, pTarget);
        break;
      case Insert::kBefore:
        pzList->InsertBefore(pElement, pTarget);
        break;
    }
    pParent = (eInsert == Insert::kBack || eInsert == Insert::kFront) ? pTarget : pzList->GetParentElement(pElement);
  } catch (...) {
    // The list has logged the failure.
    return 99;
  }
  if (ax_UnlockElementForListInterface(pElement, pParent, iListType) != 0) {
    ax_ReportError(acName, 99, "ax_UnlockElementForListInterface", kSrc, __LINE__);
    return 99;
  }
  return 0;
}
}  // namespace ax_ListEditCalls_cpp

int ax_SetFirstElement(void* pOwner, int iListType, void* pElement) {
  using namespace ax_ListEditCalls_cpp;
  constexpr const char* kName = "ax_SetFirstElement";
  if (pOwner == nullptr || pElement == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  void* pParent = nullptr;
  if (const int iStatus = ax_GetParentElement(pElement, iListType, &pParent); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetParentElement", kSrc, __LINE__);
    return iStatus;
  }
  if (pParent != pOwner) {
    ax_ReportError(kName, 1, "Parents of elements are different", kSrc, __LINE__);
    return 1;
  }
  const zuk::KliListInterface* const pzList = st_ListOf(kName, iListType);
  if (pzList == nullptr) return 99;
  try {
    pzList->SetFirstElement(pElement);
    return 0;
  } catch (...) {
    // The list has logged the failure.
    return 99;
  }
}

int ax_PushBack(void* pElement, void* pOwner, int iListType) {
  using namespace ax_ListEditCalls_cpp;
  return st_Insert("ax_PushBack", Insert::kBack, pElement, pOwner, iListType);
}

int ax_PushFront(void* pElement, void* pOwner, int iListType) {
  using namespace ax_ListEditCalls_cpp;
  return st_Insert("ax_PushFront", Insert::kFront, pElement, pOwner, iListType);
}

int ax_InsertAfter(void* pElement, void* pReference, int iListType) {
  using namespace ax_ListEditCalls_cpp;
  return st_Insert("ax_InsertAfter", Insert::kAfter, pElement, pReference, iListType);
}

int ax_InsertBefore(void* pElement, void* pReference, int iListType) {
  using namespace ax_ListEditCalls_cpp;
  return st_Insert("ax_InsertBefore", Insert::kBefore, pElement, pReference, iListType);
}

int ax_Swap(void* pElement0, void* pElement1, int iListType) {
  using namespace ax_ListEditCalls_cpp;
  const zuk::KliListInterface* const pzList = st_ListOf("ax_Swap", iListType);
  if (pzList == nullptr) return 99;
  try {
    pzList->Swap(pElement0, pElement1);
    return 0;
  } catch (...) {
    // The list has logged the failure.
    return 99;
  }
}
