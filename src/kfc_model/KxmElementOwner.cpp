// The element owner: its waiting list of imported elements, alias lookup and
// moves, and re-binding after a load.
#include "kfc_model/KxmElementOwner.h"

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"

namespace KxmElementOwner_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmElementOwner";
// Owners nest a few levels (representation, component); a chain this long
// can only be a loop of damaged links.
constexpr int kMaxOwnerDepth = 1024;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}
}  // namespace KxmElementOwner_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementOwner, KxmElement, nullptr)

KxmElementOwner::KxmElementOwner() = default;

KxmElementOwner::~KxmElementOwner() = default;

bool KxmElementOwner::IsObjectWithPersistId() const { return true; }

bool KxmElementOwner::IsAliasLoaded() const { return true; }

void KxmElementOwner::AddImportedElementOfReferredUnloadedAlias(
    const KxmSmartPtr<KxmImportedElementBase>& pzImportedElement) {
  using namespace KxmElementOwner_cpp;
  try {
    st_Check(!pzImportedElement.IsNull(), "!pzImportedElement.IsNull()", __LINE__);
    WaitingList::Insert(nullptr, pzImportedElement.GetPointer());
  }
  KXU_CATCH_RETHROW("KxmElementOwner::AddImportedElementOfReferredUnloadedAlias", kSrc)
}

std::vector<KxmSmartPtr<KxmImportedElementBase>> KxmElementOwner::GetAllWaitingImportedElement() const {
  std::vector<KxmSmartPtr<KxmImportedElementBase>> vec;
  for (KxmLinkedListIterator<KxmElementOwner, KxmImportedElementBase, KxmLinkedListNullObserver, 0> it(*this);
       !it.IsEnd(); ++it)
    vec.emplace_back(&*it);
  return vec;
}

void KxmElementOwner::MoveImportedElementOfReferredUnloadedAliasFrom(const KxmSmartPtr<KxmElementOwner>& pzSource) {
  using namespace KxmElementOwner_cpp;
  try {
    st_Check(!pzSource.IsNull(), "!pzSource.IsNull()", __LINE__);
    if (pzSource.GetPointer() == this) return;
    for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : pzSource->GetAllWaitingImportedElement()) {
      pzSource->WaitingList::Remove(pzElement.GetPointer());
      WaitingList::Insert(nullptr, pzElement.GetPointer());
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwner::MoveImportedElementOfReferredUnloadedAliasFrom", kSrc)
}

void KxmElementOwner::DeleteAliasUnloadedImportedElement() {
  using namespace KxmElementOwner_cpp;
  try {
    for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : GetAllWaitingImportedElement())
      pzElement->DeleteElement();
  }
  KXU_CATCH_RETHROW("KxmElementOwner::DeleteAliasUnloadedImportedElement", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmElementOwner::CreateAttribute() {
  using namespace KxmElementOwner_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    st_Check(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
    const KxmSmartPtr<KxmAttribute> pzAttribute = KfxCreateObject<KxmAttribute>(GetObjectFamily());
    pzScope->InsertAttribute(nullptr, pzAttribute);
    return pzAttribute;
  }
  KXU_CATCH_RETHROW("KxmElementOwner::CreateAttribute", kSrc)
}

int32_t KxmElementOwner::GetAllAttributeOfType(int32_t iType, std::vector<KxmSmartPtr<KxmAttribute>>* pvecAttributes) {
  using namespace KxmElementOwner_cpp;
  try {
    if (pvecAttributes != nullptr) pvecAttributes->clear();
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    if (pzScope.IsNull()) return 0;
    int32_t nCount = 0;
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : pzScope->GetAllAttribute()) {
      if (pzAttribute->GetAttributeType() != iType) continue;
      ++nCount;
      if (pvecAttributes != nullptr) pvecAttributes->push_back(pzAttribute);
    }
    return nCount;
  }
  KXU_CATCH_RETHROW("KxmElementOwner::GetAllAttributeOfType", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmElementOwner::GetFirstAttribute() {
  using namespace KxmElementOwner_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    if (pzScope.IsNull()) return nullptr;
    const KxmAttribute::ScopeRUH* const pzFirst = pzScope->GetAttributeRUH().GetFirstRUH();
    return pzFirst == nullptr ? nullptr : KxmSmartPtr<KxmAttribute>(pzFirst->GetObject());
  }
  KXU_CATCH_RETHROW("KxmElementOwner::GetFirstAttribute", kSrc)
}

KxmSmartPtr<KxmAttribute> KxmElementOwner::GetFirstAttributeOfType(int32_t iType) {
  using namespace KxmElementOwner_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    if (pzScope.IsNull()) return nullptr;
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : pzScope->GetAllAttribute()) {
      if (pzAttribute->GetAttributeType() == iType) return pzAttribute;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmElementOwner::GetFirstAttributeOfType", kSrc)
}

void KxmElementOwner::CopyAllAttributeWithoutElementPropertyFrom(const KxmSmartPtr<KxmElementOwner>& pzSource,
                                                                 KxmElementMap* pzOrgToNew) {
  using namespace KxmElementOwner_cpp;
  try {
    st_Check(!pzSource.IsNull(), "!pzSource.IsNull()", __LINE__);
    const KxmSmartPtr<KxmElementOwnerScope> pzSourceScope = pzSource->OnGetChildScope();
    if (pzSourceScope.IsNull()) return;
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : pzSourceScope->GetAllAttribute()) {
      const KxmSmartPtr<KxmAttribute> pzCopy = CreateAttribute();
      pzCopy->SetAttributeType(pzAttribute->GetAttributeType());
      pzCopy->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzAttribute.GetPointer()));
      pzCopy->CopyElementReferenceRelationFrom(KxmSmartPtr<KxmElement>(pzAttribute.GetPointer()));
      if (pzOrgToNew != nullptr) pzOrgToNew->InsertAttribute(pzAttribute, pzCopy);
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwner::CopyAllAttributeWithoutElementPropertyFrom", kSrc)
}

void KxmElementOwner::CopyAllElementPropertyOfAttributeTo(const KxmSmartPtr<KxmElementOwner>& pzTarget,
                                                          KxmElementMap* pzOrgToNew) {
  using namespace KxmElementOwner_cpp;
  try {
    st_Check(pzOrgToNew != nullptr, "pzOrgToNew != NULL", __LINE__);
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    if (pzScope.IsNull()) return;
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : pzScope->GetAllAttribute()) {
      const KxmSmartPtr<KxmAttribute> pzCopy =
          pzOrgToNew->FindAttribute<KxmAttribute>(KxmSmartPtr<KxmElement>(pzAttribute.GetPointer()));
      if (!pzCopy.IsNull()) pzCopy->CopyAttrUseRelationsFrom(pzAttribute, pzOrgToNew);
    }
    KxmModelSession* const pzSession = GetModelSessionRaw();
    if (pzSession == nullptr) return;
    KxmZukElementOwnerEvent zEvent;
    zEvent.m_iKind = KxmZukElementOwnerEvent::kCopyAllAttribute;
    zEvent.m_pzOwner = pzTarget;
    zEvent.m_pzSource = KxmSmartPtr<KxmElementOwner>(this);
    zEvent.m_pzElementMap = pzOrgToNew;
    pzSession->GetZukElementOwnerEventDispatcher().Notify(&zEvent);
  }
  KXU_CATCH_RETHROW("KxmElementOwner::CopyAllElementPropertyOfAttributeTo", kSrc)
}

void KxmElementOwner::CopyAllAttributeFrom(const KxmSmartPtr<KxmElementOwner>& pzSource, KxmElementMap* pzOrgToNew) {
  using namespace KxmElementOwner_cpp;
  try {
    CopyAllAttributeWithoutElementPropertyFrom(pzSource, pzOrgToNew);
    if (pzOrgToNew != nullptr) pzSource->CopyAllElementPropertyOfAttributeTo(KxmSmartPtr<KxmElementOwner>(this), pzOrgToNew);
  }
  KXU_CATCH_RETHROW("KxmElementOwner::CopyAllAttributeFrom", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmElementOwner::LookupElementAliasFor(const KxmSmartPtr<KxmElement>& pzChildElement) {
  using namespace KxmElementOwner_cpp;
  try {
    st_Check(!pzChildElement.IsNull(), "!pzChildElement.IsNull()", __LINE__);
    st_Check(pzChildElement->GetElementOwner().GetPointer() == this,
             "pzChildElement->GetElementOwner().GetPointer() == this", __LINE__);
    KxmSmartPtr<KxmElementAlias> pzAlias;
    pzChildElement->GetAliasRUH().GetPairElement(pzAlias);
    return pzAlias;
  }
  KXU_CATCH_RETHROW("KxmElementOwner::LookupElementAliasFor", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmElementOwner::CreateElementAliasWithSpecifiedIndex(
    int64_t iIndex, const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KxmElementOwner_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    st_Check(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
    return pzScope->CreateElementAliasWithSpecifiedIndex(iIndex, pzElement);
  }
  KXU_CATCH_RETHROW("KxmElementOwner::CreateElementAliasWithSpecifiedIndex", kSrc)
}

void KxmElementOwner::MoveElementAliasForZukInternalUse(const KxmSmartPtr<KxmElementOwner>& pzSource) {
  using namespace KxmElementOwner_cpp;
  try {
    st_Check(!pzSource.IsNull(), "!pzSource.IsNull()", __LINE__);
    const KxmSmartPtr<KxmElementOwnerScope> pzSourceScope = pzSource->OnGetChildScope();
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = OnGetChildScope();
    st_Check(!pzSourceScope.IsNull() && !pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
    std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases;
    pzSourceScope->RefreshElementAliasListForZukInternalUse(&vecAliases);
    pzScope->RestoreElementAliasListForZukInternalUse(vecAliases);
  }
  KXU_CATCH_RETHROW("KxmElementOwner::MoveElementAliasForZukInternalUse", kSrc)
}

void KxmElementOwner::PostLoadAlias(const KxmAliasPath& zLoadedPath) {
  using namespace KxmElementOwner_cpp;
  try {
    KxmSmartPtr<KxmElementOwner> pzOwner(this);
    for (int nDepth = 0; !pzOwner.IsNull(); ++nDepth) {
      st_Check(nDepth < kMaxOwnerDepth, "nDepth < kMaxOwnerDepth", __LINE__);
      for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : pzOwner->GetAllWaitingImportedElement()) {
        const KxmAliasPath zPath = pzElement->GetReferredElementAliasPath();
        if (zPath == zLoadedPath || zLoadedPath.IsOwnerOf(zPath)) pzElement->FindLoadedAlias();
      }
      pzOwner = pzOwner->GetElementOwner();
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwner::PostLoadAlias", kSrc)
}

}  // namespace kfc

namespace KxmElementOwner_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementOwner(&kfc::KxmElementOwner::StaticRuntimeClass);
}  // namespace KxmElementOwner_cpp
