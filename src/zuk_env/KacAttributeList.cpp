// The list objects of list types 29, 30 and 41.
#include "zuk_env/KacAttributeList.h"

#include <cstddef>
#include <vector>

#include "kfc_assembly/KxmAssembly.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/KelElementCast.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/st_InitializeZukList.h"
#include "zuk_list/ax_ReportProgress.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KacAttributeList_cpp {
constexpr const char* kSrc = "src/zuk_env/KacAttributeList";
constexpr int kModelAttributeList = 29;
constexpr int kBodyAttributeList = 30;
constexpr int kAssemblyAttributeList = 41;

using OwnerPtr = kfc::KxmSmartPtr<kfc::KxmElementOwner>;
using AttrPtr = kfc::KxmSmartPtr<kfc::KxmAttribute>;

void Require(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

bool st_IsProgressOn(int iProgressStart, int iProgressEnd) {
  return iProgressStart >= 0 && iProgressStart < iProgressEnd;
}

// The data-model attribute owner of a kernel owner record; may be null.
OwnerPtr GetElementOwnerOfList(const void* pzList) {
  try {
    Require(pzList != 0, "pzList != 0", __LINE__);
    OwnerPtr pzOwner;
    if (ax_GetAttrOwnerYrf3AttributeOwner(pzList, &pzOwner) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrOwnerYrf3AttributeOwner", kSrc, __LINE__);
    return pzOwner;
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetElementOwnerOfList", kSrc)
}

// Read from the header itself rather than through ax_GetAttrYrf3Attribute: an
// attribute between two owners has no scope, which that getter takes for
// deleted, and the inserts must still accept it.
AttrPtr GetAttribute(const void* pzLink) {
  try {
    Require(pzLink != 0, "pzLink != 0", __LINE__);
    kfc::KxmObject* const pzObject = static_cast<const kfc::KxmObjectHeader*>(pzLink)->GetObject();
    const bool bAttribute = pzObject != nullptr && pzObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass());
    Require(bAttribute, "!pzYrf3Attr.IsNull()", __LINE__);
    return AttrPtr(static_cast<kfc::KxmAttribute*>(pzObject));
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetAttribute", kSrc)
}

// An attribute's kernel record is its object header.
void* GetLinkPtr(const AttrPtr& pzElem) {
  try {
    Require(!pzElem.IsNull(), "!pzElem.IsNull()", __LINE__);
    kfc::KxmObjectHeader* const pzObjectHeader = pzElem.GetHeader();
    Require(pzObjectHeader != nullptr, "pzObjectHeader", __LINE__);
    return pzObjectHeader;
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetLinkPtr", kSrc)
}

bool st_IsSameYrf3AttributeOwner(const void* pzYrf2Elem, const OwnerPtr& pzAttrOwner) {
  try {
    Require(pzYrf2Elem != 0, "pzYrf2Elem != 0", __LINE__);
    OwnerPtr pzOwner;
    if (ax_GetAttrOwnerYrf3AttributeOwner(pzYrf2Elem, &pzOwner) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrOwnerYrf3AttributeOwner", kSrc, __LINE__);
    return pzOwner == pzAttrOwner;
  }
  KXU_CATCH_RETHROW("st_IsSameYrf3AttributeOwner", kSrc)
}

// A kernel record found from the data-model side must name the same owner
// again, or the two forms have drifted apart.
void* st_CheckedOwnerRecord(void* puOwner, const OwnerPtr& pzAttrOwner, int iLine) {
  Require(puOwner != 0, "puOwner.pVoid != 0", iLine);
  Require(st_IsSameYrf3AttributeOwner(puOwner, pzAttrOwner),
          "st_IsSameYrf3AttributeOwner( puOwner.pVoid, pzAttrOwner )", iLine);
  return puOwner;
}

// The kernel record of an attribute owner (body, assembly, model); null when
// it has none or cannot be found.
void* st_GetYrf2PointerForAttributeOwner(const OwnerPtr& pzAttrOwner) {
  try {
    kfc::KxmElementOwner* const pzObject = pzAttrOwner.GetPointer();
    if (pzObject == nullptr) return nullptr;
    if (pzObject->IsKindOf(kfc::KxmCompRep::StaticRuntimeClass())) {
      auto* const pzRep = static_cast<kfc::KxmCompRep*>(pzObject);
      if (pzRep->GetCompRepType() == kfc::KxmCompRep::BREP_TYPE)
        return zuk::KelElementCast::GetYrf2Body(kfc::KxmSmartPtr<kfc::KxmCompRep>(pzRep));
      const kfc::KxmSmartPtr<kfc::KxmComponent> pzComp = pzRep->GetOwnerComponent();
      Require(!pzComp.IsNull(), "!pzComp.IsNull()", __LINE__);
      return st_CheckedOwnerRecord(pzComp->GetKernelElement(), pzAttrOwner, __LINE__);
    }
    if (pzObject->IsKindOf(kfc::KxmOccTree::StaticRuntimeClass())) {
      const kfc::KxmSmartPtr<kfc::KxmOccurrence> pzComp = static_cast<kfc::KxmOccTree*>(pzObject)->GetRootOccurrence();
      Require(!pzComp.IsNull(), "!pzComp.IsNull()", __LINE__);
      // The root occurrence stands for the assembly paired with it.
      const kfc::KxmSmartPtr<kfc::KxmAssembly> pzAssembly = kfc::KfxGetKxmAssemblyRelatedToOccurrence(pzComp);
      return st_CheckedOwnerRecord(pzAssembly.IsNull() ? nullptr : pzAssembly->GetYrf2Record(), pzAttrOwner,
                                   __LINE__);
    }
    // The model's attributes live in its model component.
    if (pzObject->IsKindOf(kfc::KxmComponent::StaticRuntimeClass())) {
      Require(st_IsSameYrf3AttributeOwner(ax_GetModel(), pzAttrOwner),
              "st_IsSameYrf3AttributeOwner( ax_GetModel(), pzAttrOwner )", __LINE__);
      return ax_GetModel();
    }
    return nullptr;
  }
  KXU_CATCH_LOG("st_GetYrf2PointerForAttributeOwner", kSrc)
  return nullptr;
}

void st_RequireNoOwner(const AttrPtr& pzAttr) {
  Require(pzAttr->GetElementOwner().IsNull(), "pzAttr->GetElementOwner().IsNull()", __LINE__);
}

// Puts pzNewAttr directly before pzPosAttr in the position's owner.
void InsertToParentInYrf3(const AttrPtr& pzPosAttr, const AttrPtr& pzNewAttr) {
  try {
    const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzParent = pzPosAttr->GetElementOwnerScope();
    Require(!pzParent.IsNull(), "!pzParent.IsNull()", __LINE__);
    pzParent->InsertAttribute(pzPosAttr, pzNewAttr);
  }
  KXU_CATCH_RETHROW("KacAttributeList::InsertToParentInYrf3", kSrc)
}

// First (bFront) or last in the owner record's attribute owner.
void AttachToParentInYrf3(const AttrPtr& pzNewAttr, void* pOwner, bool bFront) {
  try {
    const OwnerPtr pzOwner = GetElementOwnerOfList(pOwner);
    Require(!pzOwner.IsNull(), "!pzOwner.IsNull()", __LINE__);
    const AttrPtr pzPosition = bFront ? pzOwner->GetFirstAttribute() : AttrPtr();
    const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
    Require(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
    pzScope->InsertAttribute(pzPosition, pzNewAttr);
  }
  KXU_CATCH_RETHROW("KacAttributeList::AttachToParentInYrf3", kSrc)
}

kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> st_ScopeOf(const OwnerPtr& pzOwner) {
  const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
  Require(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
  return pzScope;
}

// The ring neighbour; null for an attribute that belongs to no owner.
void* st_Neighbour(void* pElement, bool bNext) {
  const AttrPtr pzCurrentAttr = GetAttribute(pElement);
  Require(!pzCurrentAttr.IsNull(), "!pzCurrentAttr.IsNull()", __LINE__);
  if (!pzCurrentAttr->GetScopeRUH().IsPairSet()) return nullptr;
  AttrPtr pzNeighbour;
  if (bNext) {
    pzCurrentAttr->GetScopeRUH().GetNextElementAsRing(pzNeighbour);
    Require(!pzNeighbour.IsNull(), "!pzNextAttr.IsNull()", __LINE__);
  } else {
    pzCurrentAttr->GetScopeRUH().GetPrevElementAsRing(pzNeighbour);
    Require(!pzNeighbour.IsNull(), "!pzPrevAttr.IsNull()", __LINE__);
  }
  return GetLinkPtr(pzNeighbour);
}

// The live walk's inner loop over the scope's attribute relation.
int st_WalkLive(kfc::KxmElementOwnerScope& zScope, int iListType, zuk::KliElementFunc pfFunc, int iErrorMode,
                void* pUserData, bool bProgress, int iProgressStart, int iProgressEnd, int nCount) {
  try {
    kfc::KxmElementOwnerScope::AttributeRUH& zRUH = zScope.GetAttributeRUH();
    int iIndex = 0;
    for (auto it = zRUH.Begin(); !(it == zRUH.End()); ++it, ++iIndex) {
      const AttrPtr pzAttr = it.GetCurrent();
      if (pzAttr.IsNull() || pzAttr->IsDeletedObject()) continue;
      const int iResult = ax_ProcessOneElementInList(GetLinkPtr(pzAttr), iListType, 0, pfFunc, iErrorMode, pUserData,
                                                     bProgress ? 1 : 0, iProgressStart, iProgressEnd, iIndex, nCount);
      if (iResult != 0) return iResult;
    }
    return 0;
  }
  KXU_CATCH_RETHROW("KacAttributeList::DoForAllWithDataByTableForIterator", kSrc)
}

const zuk::KacAttributeList g_zModelAttributes(kModelAttributeList);
const zuk::KacAttributeList g_zBodyAttributes(kBodyAttributeList);
const zuk::KacAttributeList g_zAssemblyAttributes(kAssemblyAttributeList);
const zuk::KliListSingletonRegistrar g_zRegModelAttributes(&g_zModelAttributes);
const zuk::KliListSingletonRegistrar g_zRegBodyAttributes(&g_zBodyAttributes);
const zuk::KliListSingletonRegistrar g_zRegAssemblyAttributes(&g_zAssemblyAttributes);
}  // namespace KacAttributeList_cpp

namespace zuk {

void* KacAttributeList::GetParentElement(void* pElement) const {
  using namespace KacAttributeList_cpp;
  try {
    const AttrPtr pzAttr = GetAttribute(pElement);
    Require(!pzAttr.IsNull(), "!pzAttr.IsNull()", __LINE__);
    const OwnerPtr pzOwner = pzAttr->GetElementOwner();
    if (pzOwner.IsNull()) return nullptr;
    return st_GetYrf2PointerForAttributeOwner(pzOwner);
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetParentElement", kSrc)
}

void* KacAttributeList::GetNextElement(void* pElement) const {
  using namespace KacAttributeList_cpp;
  try {
    return st_Neighbour(pElement, true);
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetNextElement", kSrc)
}

void* KacAttributeList::GetPrevElement(void* pElement) const {
  using namespace KacAttributeList_cpp;
  try {
    return st_Neighbour(pElement, false);
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetPrevElement", kSrc)
}

void* KacAttributeList::GetFirstElement(void* pOwner) const {
  using namespace KacAttributeList_cpp;
  try {
    const OwnerPtr pzOwner = GetElementOwnerOfList(pOwner);
    if (pzOwner.IsNull()) return nullptr;
    const AttrPtr pzFirst = pzOwner->GetFirstAttribute();
    return pzFirst.IsNull() ? nullptr : GetLinkPtr(pzFirst);
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetFirstElement", kSrc)
}

int KacAttributeList::GetElementNumber(void* pOwner) const {
  using namespace KacAttributeList_cpp;
  try {
    const OwnerPtr pzOwner = GetElementOwnerOfList(pOwner);
    if (pzOwner.IsNull()) return 0;
    return static_cast<int>(st_ScopeOf(pzOwner)->GetAttributeCount());
  }
  KXU_CATCH_RETHROW("KacAttributeList::GetElementNumber", kSrc)
}

void KacAttributeList::PushFront(void* pElement, void* pOwner) const {
  using namespace KacAttributeList_cpp;
  try {
    const AttrPtr pzAttr = GetAttribute(pElement);
    st_RequireNoOwner(pzAttr);
    AttachToParentInYrf3(pzAttr, pOwner, true);
  }
  KXU_CATCH_RETHROW("KacAttributeList::PushFront", kSrc)
}

void KacAttributeList::PushBack(void* pElement, void* pOwner) const {
  using namespace KacAttributeList_cpp;
  try {
    const AttrPtr pzAttr = GetAttribute(pElement);
    st_RequireNoOwner(pzAttr);
    AttachToParentInYrf3(pzAttr, pOwner, false);
  }
  KXU_CATCH_RETHROW("KacAttributeList::PushBack", kSrc)
}

void KacAttributeList::InsertBefore(void* pElement, void* pReference) const {
  using namespace KacAttributeList_cpp;
  try {
    const AttrPtr pzAttr = GetAttribute(pElement);
    st_RequireNoOwner(pzAttr);
    InsertToParentInYrf3(GetAttribute(pReference), pzAttr);
  }
  KXU_CATCH_RETHROW("KacAttributeList::InsertBefore", kSrc)
}

void KacAttributeList::InsertAfter(void* pElement, void* pReference) const {
  using namespace KacAttributeList_cpp;
  try {
    const AttrPtr pzAttr = GetAttribute(pElement);
    st_RequireNoOwner(pzAttr);
    const AttrPtr pzReference = GetAttribute(pReference);
    Require(pzReference->GetScopeRUH().IsPairSet(), "!pzParent.IsNull()", __LINE__);
    AttrPtr pzNext;
    pzReference->GetScopeRUH().GetNextElementAsRing(pzNext);
    Require(!pzNext.IsNull(), "!pzNextAttr.IsNull()", __LINE__);
    InsertToParentInYrf3(pzNext, pzAttr);
  }
  KXU_CATCH_RETHROW("KacAttributeList::InsertAfter", kSrc)
}

void KacAttributeList::SetFirstElement(void*) const {}

bool KacAttributeList::RemoveFromList(void* pElement) const {
  using namespace KacAttributeList_cpp;
  try {
    // Held to the end: leaving the scope may drop the attribute's last holder.
    const AttrPtr pzAttr = GetAttribute(pElement);
    if (!pzAttr->GetScopeRUH().IsPairSet()) return false;
    AttrPtr pzNext;
    pzAttr->GetScopeRUH().GetNextElementAsRing(pzNext);
    const bool bOnly = pzNext == pzAttr;
    pzAttr->DetachFromElementOwner();
    return bOnly;
  }
  KXU_CATCH_RETHROW("KacAttributeList::RemoveFromList", kSrc)
}

void KacAttributeList::Swap(void* pzLink0, void* pzLink1) const {
  using namespace KacAttributeList_cpp;
  try {
    // Taken out for a moment, an attribute would die with its scope's reference.
    const AttrPtr pzKeep0 = pzLink0 == nullptr ? AttrPtr() : GetAttribute(pzLink0);
    const AttrPtr pzKeep1 = pzLink1 == nullptr ? AttrPtr() : GetAttribute(pzLink1);
    KliListInterface::Swap(pzLink0, pzLink1);
  }
  KXU_CATCH_RETHROW("KacAttributeList::Swap", kSrc)
}

int KacAttributeList::DoForAllWithDataPB(void* pOwner, int, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                                         int iProgressStart, int iProgressEnd) const {
  using namespace KacAttributeList_cpp;
  try {
    const bool bProgress = st_IsProgressOn(iProgressStart, iProgressEnd);
    const OwnerPtr pzOwner = GetElementOwnerOfList(pOwner);
    if (!pzOwner.IsNull()) {
      const kfc::KxmSmartPtr<kfc::KxmElementOwnerScope> pzScope = st_ScopeOf(pzOwner);
      const int nCount = static_cast<int>(pzScope->GetAttributeCount());
      if (nCount == 0) return 0;
      const int iResult = st_WalkLive(*pzScope, m_iListType, pfFunc, iErrorMode, pUserData, bProgress,
                                      iProgressStart, iProgressEnd, nCount);
      if (iResult != 0) return iResult;
    }
    if (bProgress) ax_ReportProgress(iProgressEnd);
    return 0;
  }
  KXU_CATCH_RETHROW("KacAttributeList::DoForAllWithDataPB", kSrc)
}

int KacAttributeList::DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                                void* pUserData, int iProgressStart, int iProgressEnd) const {
  using namespace KacAttributeList_cpp;
  try {
    const bool bProgress = st_IsProgressOn(iProgressStart, iProgressEnd);
    const OwnerPtr pzOwner = GetElementOwnerOfList(pOwner);
    if (!pzOwner.IsNull()) {
      // The references keep every attribute alive while steps detach or delete.
      const std::vector<AttrPtr> vecAttributes = st_ScopeOf(pzOwner)->GetAllAttribute();
      const int nCount = static_cast<int>(vecAttributes.size());
      if (nCount == 0) return 0;
      for (int i = 0; i < nCount; ++i) {
        const AttrPtr& pzAttr = vecAttributes[static_cast<std::size_t>(i)];
        if (pzAttr.IsNull() || pzAttr->IsDeletedObject() || !(pzAttr->GetElementOwner() == pzOwner)) continue;
        const int iResult = ax_ProcessOneElementInList(GetLinkPtr(pzAttr), m_iListType, iLoadMode, pfFunc, iErrorMode,
                                                       pUserData, bProgress ? 1 : 0, iProgressStart, iProgressEnd, i,
                                                       nCount);
        if (iResult != 0) return iResult;
      }
    }
    if (bProgress) ax_ReportProgress(iProgressEnd);
    return 0;
  }
  KXU_CATCH_RETHROW("KacAttributeList::DoForAllWithDataByTablePB", kSrc)
}

int KacAttributeList::DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                                                     int iErrorMode, void* pUserData, int iProgressStart,
                                                     int iProgressEnd) const {
  return DoForAllWithDataByTablePB(pOwner, iLoadMode, pfFunc, iErrorMode, pUserData, iProgressStart, iProgressEnd);
}

}  // namespace zuk
