// The list objects of list types 15 and 16.
#include "zuk_env/KacBodyChildList.h"

#include "kfc_model/KxmCompRep.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetBodyData.h"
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

void KacBodyChildList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = GetParentElement(pElement);
    KliZukListOldImpl::PushBack(pElement, pOwner);
    if (pOwner != pOldParent) AttachInYrf3(pElement, pOwner);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::PushBack", kSrc)
}

void KacBodyChildList::PushFront(void* pElement, void* pOwner) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = GetParentElement(pElement);
    KliZukListOldImpl::PushFront(pElement, pOwner);
    if (pOwner != pOldParent) AttachInYrf3(pElement, pOwner);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::PushFront", kSrc)
}

void KacBodyChildList::InsertBefore(void* pElement, void* pReference) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = GetParentElement(pElement);
    void* const pParent = GetParentElement(pReference);
    Require(pParent != nullptr, "pzParent != 0", __LINE__);
    KliZukListOldImpl::InsertBefore(pElement, pReference);
    if (pParent != pOldParent) AttachInYrf3(pElement, pParent);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::InsertBefore", kSrc)
}

void KacBodyChildList::InsertAfter(void* pElement, void* pReference) const {
  using namespace KacBodyChildList_cpp;
  try {
    void* const pOldParent = GetParentElement(pElement);
    void* const pParent = GetParentElement(pReference);
    Require(pParent != nullptr, "pzParent != 0", __LINE__);
    KliZukListOldImpl::InsertAfter(pElement, pReference);
    if (pParent != pOldParent) AttachInYrf3(pElement, pParent);
  }
  KXU_CATCH_RETHROW("KacBodyChildList::InsertAfter", kSrc)
}

bool KacBodyChildList::RemoveFromList(void* pElement) const {
  using namespace KacBodyChildList_cpp;
  try {
    const bool bEmptied = KliZukListOldImpl::RemoveFromList(pElement);
    DetachInYrf3(pElement);
    return bEmptied;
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
