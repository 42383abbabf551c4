// Taking an element out of its owner's list.
#include "zuk_list/ax_RemoveFromList.h"

#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_list/ax_LockElement.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_RemoveFromList_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_RemoveFromList";

enum class LockRule { kNone, kElement, kElementInScope, kOwnerOfLastUse };

LockRule st_GetLockRule(int iListType) {
  switch (iListType) {
    case 0: case 1: case 2: case 5:
      return LockRule::kOwnerOfLastUse;
    case 3: case 4: case 6: case 7: case 29: case 30: case 36: case 41:
      return LockRule::kElement;
    case 8: case 9: case 10: case 12: case 14:
      return LockRule::kElementInScope;
    default:
      return LockRule::kNone;
  }
}

// Handles of these kinds are the object headers of their data-model elements;
// a header whose object is gone has nothing left to keep alive.
kfc::KxmSmartPtr<kfc::KxmObject> st_ObjectOf(void* pHandle) {
  if (pHandle == nullptr) return {};
  return kfc::KxmSmartPtr<kfc::KxmObject>(static_cast<kfc::KxmObjectHeader*>(pHandle)->GetObject());
}

bool st_IsInCompRepScope(const kfc::KxmSmartPtr<kfc::KxmObject>& pzObject) {
  const auto* const pzChild = dynamic_cast<const kfc::KxmCompRepChildElement*>(pzObject.GetPointer());
  return pzChild != nullptr && pzChild->GetOwnerScopeRUH().IsPairSet();
}

void st_Lock(const kfc::KxmSmartPtr<kfc::KxmObject>& pzObject) {
  if (pzObject.IsNull()) return;
  if (ax_LockElement(pzObject) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_LockElement", kSrc, __LINE__);
}

void st_Unlock(const kfc::KxmSmartPtr<kfc::KxmObject>& pzObject) {
  if (pzObject.IsNull()) return;
  if (ax_UnlockElement(pzObject) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_UnlockElement", kSrc, __LINE__);
}

// The owner of a ring of uses is what the lock concerns only while its ring
// holds exactly one use: the one taken out, or the one just put in.
bool st_IsOnlyUseOf(void* pParent, int iListType) {
  const zuk::KliListInterface* pzList = nullptr;
  if (ax_GetListInterface(iListType, &pzList) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetListInterface", kSrc, __LINE__);
  return pParent != nullptr && pzList->GetElementNumber(pParent) == 1;
}

}  // namespace ax_RemoveFromList_cpp

int ax_LockElementForListInterface(void* pElement, void* pParent, int iListType) {
  using namespace ax_RemoveFromList_cpp;
  constexpr const char* kName = "ax_LockElementForListInterface";
  try {
    switch (st_GetLockRule(iListType)) {
      case LockRule::kNone:
        return 0;
      case LockRule::kElement:
        st_Lock(st_ObjectOf(pElement));
        return 0;
      case LockRule::kElementInScope: {
        const kfc::KxmSmartPtr<kfc::KxmObject> pzObject = st_ObjectOf(pElement);
        if (st_IsInCompRepScope(pzObject)) st_Lock(pzObject);
        return 0;
      }
      case LockRule::kOwnerOfLastUse:
        if (st_IsOnlyUseOf(pParent, iListType)) st_Lock(st_ObjectOf(pParent));
        return 0;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_UnlockElementForListInterface(void* pElement, void* pParent, int iListType) {
  using namespace ax_RemoveFromList_cpp;
  constexpr const char* kName = "ax_UnlockElementForListInterface";
  try {
    switch (st_GetLockRule(iListType)) {
      case LockRule::kNone:
        return 0;
      case LockRule::kElement:
      case LockRule::kElementInScope:
        // Back in a list the element is held again, whatever held it before.
        st_Unlock(st_ObjectOf(pElement));
        return 0;
      case LockRule::kOwnerOfLastUse:
        if (st_IsOnlyUseOf(pParent, iListType)) st_Unlock(st_ObjectOf(pParent));
        return 0;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_RemoveFromList(void* pElement, int iListType, int* pfListIsEmpty) {
  using namespace ax_RemoveFromList_cpp;
  constexpr const char* kName = "ax_RemoveFromList";
  try {
    if (pfListIsEmpty == nullptr) throw kfc::KxuRuntimeError("pfListIsEmpty != 0", kSrc, __LINE__);
    *pfListIsEmpty = 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
  const zuk::KliListInterface* pzList = nullptr;
  if (ax_GetListInterface(iListType, &pzList) != 0) {
    ax_ReportError(kName, 99, "ax_GetListInterface", kSrc, __LINE__);
    return 99;
  }
  void* pParent = nullptr;
  if (const int iStatus = ax_GetParentElement(pElement, iListType, &pParent); iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetParentElement", kSrc, __LINE__);
    return iStatus;
  }
  if (pParent == nullptr) return 0;
  if (ax_LockElementForListInterface(pElement, pParent, iListType) != 0) {
    ax_ReportError(kName, 99, "ax_LockElementForListInterface", kSrc, __LINE__);
    return 99;
  }
  try {
    if (pzList->RemoveFromList(pElement)) *pfListIsEmpty = 1;
    return 0;
  } catch (...) {
    // The list has logged the failure.
    return 99;
  }
}
