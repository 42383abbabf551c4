// The element-owner scope: alias numbering and lookup, element references,
// moving a scope's lists, unloading its aliases and its archive form.
#include "kfc_model/KxmElementOwnerScope.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmAssyElement.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmExtraElement.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElement.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"

namespace KxmElementOwnerScope_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmElementOwnerScope";
// Stored schemas from which the archive carries the element-id counter and the
// extra-element relation.
constexpr uint32_t kFirstSchemaWithElementIdCounter = 50;
constexpr uint32_t kFirstSchemaWithExtraElements = 20;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

uint32_t st_StoredSchema(const kfc::KxmArchive& ar) {
  return ar.GetObjectSchema(kfc::KxmElementOwnerScope::StaticRuntimeClass()) & 0x7FFFFFFFu;
}

template <class Relation>
std::vector<kfc::KxmSmartPtr<typename Relation::Member>> st_Snapshot(kfc::KxmRUH1ToN<Relation>& zRUH) {
  std::vector<kfc::KxmSmartPtr<typename Relation::Member>> vec;
  vec.reserve(static_cast<std::size_t>(zRUH.GetSize()));
  for (auto it = zRUH.Begin(); it != zRUH.End(); ++it) vec.push_back(*it);
  return vec;
}

/// The owner element of the alias the path names: the element of the owner
/// path's alias when that is loaded, else the path's root.
kfc::KxmSmartPtr<kfc::KxmElementOwner> st_GetOwnerElementOfAlias(const kfc::KxmAliasPath& zPath) {
  using namespace kfc;
  try {
    const KxmAliasPath zOwnerPath = zPath.GetOwnerPath();
    if (zOwnerPath.IsValid()) {
      const KxmSmartPtr<KxmElementAlias> pzOwnerAlias = zOwnerPath.FindAlias(nullptr);
      if (!pzOwnerAlias.IsNull()) {
        std::vector<KxmSmartPtr<KxmElement>> zElements;
        pzOwnerAlias->Resolve(&zElements);
        st_Check(zElements.size() == 1, "zElements.size() == 1", __LINE__);
        KxmElementOwner* const pzOwner = KfxDynamicCast<KxmElementOwner>(zElements.front().GetPointer());
        return pzOwner;
      }
    }
    const KxmSmartPtr<KxmElement>& pzRoot = zPath.GetRootElement();
    if (pzRoot.IsNull()) return nullptr;
    return KfxDynamicCast<KxmElementOwner>(pzRoot.GetPointer());
  }
  KXU_CATCH_RETHROW("st_GetOwnerElementOfAlias", kSrc)
}
}  // namespace KxmElementOwnerScope_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementOwnerScope, KxmObject, nullptr)

KxmElementOwnerScope::KxmElementOwnerScope()
    : m_zAttributeRUH(this), m_zAliasRUH(this), m_zImportedElementRUH(this), m_zExtraElementRUH(this) {}

KxmElementOwnerScope::~KxmElementOwnerScope() = default;

bool KxmElementOwnerScope::HasSerializableExtraElements() const { return true; }

int32_t KxmElementOwnerScope::MakeNewElementId() {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(m_iElementIdCounter < std::numeric_limits<int32_t>::max(),
             "m_iElementIdCounter < INT_MAX", __LINE__);
    NotifyChanged();
    return ++m_iElementIdCounter;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::MakeNewElementId", kSrc)
}

void KxmElementOwnerScope::InsertAttribute(const KxmSmartPtr<KxmAttribute>& pzPosition,
                                           const KxmSmartPtr<KxmAttribute>& pzInsertedAttribute) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(!pzInsertedAttribute.IsNull(), "!pzInsertedAttribute.IsNull()", __LINE__);
    KxmAttribute::ScopeRUH* const pzPos = pzPosition.IsNull() ? nullptr : &pzPosition->GetScopeRUH();
    m_zAttributeRUH.Insert(pzPos, &pzInsertedAttribute->GetScopeRUH());
    const int32_t iElementId = MakeNewElementId();
    pzInsertedAttribute->NotifyChanged();
    pzInsertedAttribute->SetElementId(iElementId);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::InsertAttribute", kSrc)
}

int64_t KxmElementOwnerScope::MakeNewAliasIndex() {
  using namespace KxmElementOwnerScope_cpp;
  try {
    // An id read from a file may have pushed the counter to the top; it must
    // not wrap into ids that are handed out already.
    st_Check(m_iNextAliasIndex < std::numeric_limits<int64_t>::max(), "m_iNextAliasIndex < INT64_MAX", __LINE__);
    NotifyChanged();
    return m_iNextAliasIndex++;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::MakeNewAliasIndex", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmElementOwnerScope::CreateElementAliasWithSpecifiedIndex(
    int64_t iIndex, const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    if (iIndex == 0) {
      iIndex = MakeNewAliasIndex();
    } else {
      if (iIndex != m_iNextAliasIndex) {
        const KxmSmartPtr<KxmElementAlias> pzOldAlias = LookupElementAliasById(iIndex);
        st_Check(pzOldAlias.IsNull(), "pzOldAlias.IsNull()", __LINE__);
      }
      if (iIndex >= m_iNextAliasIndex) {
        st_Check(iIndex < std::numeric_limits<int64_t>::max(), "iIndex < INT64_MAX", __LINE__);
        NotifyChanged();
        m_iNextAliasIndex = iIndex + 1;
      }
    }
    const KxmSmartPtr<KxmElementAlias> pzAlias = KfxCreateObject<KxmElementAlias>(GetObjectFamily());
    m_zAliasRUH.Add(&pzAlias->GetScopeRUH());
    pzAlias->SetAliasIndex(iIndex);
    pzAlias->SetAliasedElement(pzElement);
    pzElement->NotifyChanged();
    pzElement->SetAliasIndex(iIndex);
    return pzAlias;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::CreateElementAliasWithSpecifiedIndex", kSrc)
}

KxmSmartPtr<KxmElementAlias> KxmElementOwnerScope::CreateElementAlias(const KxmSmartPtr<KxmElement>& pzElement) {
  return CreateElementAliasWithSpecifiedIndex(0, pzElement);
}

KxmSmartPtr<KxmElementAlias> KxmElementOwnerScope::LookupElementAliasById(int64_t iIndex) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (auto it = m_zAliasRUH.Begin(); it != m_zAliasRUH.End(); ++it) {
      KxmSmartPtr<KxmElementAlias> pzAlias = *it;
      if (pzAlias->GetAliasIndex() == iIndex) return pzAlias;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::LookupElementAliasById", kSrc)
}

KxmSmartPtr<KxmImportedElement> KxmElementOwnerScope::CreateImportedElement(
    const KxmSmartPtr<KxmElementAlias>& pzAlias) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    const KxmSmartPtr<KxmImportedElement> pzImported = KfxCreateObject<KxmImportedElement>(GetObjectFamily());
    pzImported->SetLoadedImportedElementData(pzAlias);
    AddImportedElement(pzImported);
    return pzImported;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::CreateImportedElement", kSrc)
}

KxmSmartPtr<KxmImportedElement> KxmElementOwnerScope::CreateImportedElement(const KxmAliasPath& zAliasPath) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(zAliasPath.IsValid(), "zAliasPath.IsValid()", __LINE__);
    const KxmSmartPtr<KxmElementOwner> pzAliasOwner = st_GetOwnerElementOfAlias(zAliasPath);
    st_Check(!pzAliasOwner.IsNull(), "!pzAliasOwner.IsNull()", __LINE__);
    const KxmSmartPtr<KxmImportedElement> pzImported = KfxCreateObject<KxmImportedElement>(GetObjectFamily());
    pzImported->OnSetUnloadedAlias(nullptr, zAliasPath, pzAliasOwner);
    AddImportedElement(pzImported);
    return pzImported;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::CreateImportedElement", kSrc)
}

KxmSmartPtr<KxmImportedElementBase> KxmElementOwnerScope::CreateElementReference(
    const KxmSmartPtr<KxmElementAlias>& pzAlias, const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(!pzAlias.IsNull(), "!pzAlias.IsNull()", __LINE__);
    st_Check(pzAlias->GetBelongingScope() != KxmElementOwnerScopePtr(this),
             "pzAlias->GetBelongingScope() != KxmElementOwnerScopePtr(this)", __LINE__);
    if (pzSpecifyingOcc.IsNull()) return CreateImportedElement(pzAlias);
    const KxmSmartPtr<KxmAssyElement> pzAssy = KfxCreateObject<KxmAssyElement>(GetObjectFamily());
    AddImportedElement(pzAssy);
    pzAssy->SetLoadedAssyElementData(pzSpecifyingOcc, pzAlias);
    return pzAssy;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::CreateElementReference", kSrc)
}

KxmSmartPtr<KxmImportedElementBase> KxmElementOwnerScope::CreateElementReference(
    const KxmAliasPath& zAliasPath, const KxmSmartPtr<KxmOccurrence>& pzSpecifyingOcc) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(zAliasPath.IsValid(), "zAliasPath.IsValid()", __LINE__);
    const KxmSmartPtr<KxmElementOwner> pzAliasOwner = st_GetOwnerElementOfAlias(zAliasPath);
    st_Check(!pzAliasOwner.IsNull(), "!pzAliasOwner.IsNull()", __LINE__);
    if (pzSpecifyingOcc.IsNull()) return CreateImportedElement(zAliasPath);
    const KxmSmartPtr<KxmAssyElement> pzAssy = KfxCreateObject<KxmAssyElement>(GetObjectFamily());
    pzAssy->OnSetUnloadedAlias(pzSpecifyingOcc, zAliasPath, pzAliasOwner);
    AddImportedElement(pzAssy);
    return pzAssy;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::CreateElementReference", kSrc)
}

void KxmElementOwnerScope::AddImportedElement(const KxmSmartPtr<KxmImportedElementBase>& pzElement) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    m_zImportedElementRUH.Add(&pzElement->GetScopeRUH());
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::AddImportedElement", kSrc)
}

void KxmElementOwnerScope::AddExtraElement(const KxmSmartPtr<KxmExtraElement>& pzElement) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    m_zExtraElementRUH.Add(&pzElement->GetScopeRUH());
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::AddExtraElement", kSrc)
}

void KxmElementOwnerScope::MoveAllElementsInElementOwnerFrom(const KxmSmartPtr<KxmElementOwnerScope>& pzSource) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    st_Check(!pzSource.IsNull(), "!pzSource.IsNull()", __LINE__);
    if (pzSource.GetPointer() == this) return;
    for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : st_Snapshot(pzSource->m_zImportedElementRUH)) {
      if (pzElement->GetElementOwnerScope() != pzSource) continue;
      m_zImportedElementRUH.Add(&pzElement->GetScopeRUH());  // leaves the source with notification
    }
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : st_Snapshot(pzSource->m_zAttributeRUH)) {
      if (pzAttribute->GetElementOwnerScope() != pzSource) continue;
      m_zAttributeRUH.Add(&pzAttribute->GetScopeRUH());
      const int32_t iElementId = MakeNewElementId();
      pzAttribute->NotifyChanged();
      pzAttribute->SetElementId(iElementId);
    }
    for (const KxmSmartPtr<KxmExtraElement>& pzElement : st_Snapshot(pzSource->m_zExtraElementRUH)) {
      if (pzElement->GetElementOwnerScope() != pzSource) continue;
      m_zExtraElementRUH.Add(&pzElement->GetScopeRUH());
    }
    for (const KxmSmartPtr<KxmElementAlias>& pzOldAlias : st_Snapshot(pzSource->m_zAliasRUH)) {
      if (pzOldAlias->GetBelongingScope() != pzSource) continue;
      std::vector<KxmSmartPtr<KxmElement>> vecElements;
      pzOldAlias->Resolve(&vecElements);
      if (vecElements.empty()) continue;
      const KxmSmartPtr<KxmElement>& pzElement = vecElements.front();
      if (pzElement->GetElementOwnerScope().GetPointer() != this) continue;
      // The element keeps its reserved index only in its old scope.
      const KxmSmartPtr<KxmElementAlias> pzNewAlias = CreateElementAlias(pzElement);
      KxmElementAlias::ReplaceAliasOfElementReference(pzOldAlias, pzNewAlias);
      pzOldAlias->DeleteElement();
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::MoveAllElementsInElementOwnerFrom", kSrc)
}

void KxmElementOwnerScope::RestoreElementAliasListForZukInternalUse(
    const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : vecAliases) {
      if (pzAlias.IsNull()) continue;
      const int64_t iIndex = MakeNewAliasIndex();
      pzAlias->SetAliasIndex(iIndex);
      std::vector<KxmSmartPtr<KxmElement>> vecElements;
      pzAlias->Resolve(&vecElements);
      bool bUpdated = false;
      for (const KxmSmartPtr<KxmElement>& pzElement : vecElements) {
        if (pzElement->IsDeletedObject()) continue;
        pzElement->NotifyChanged();
        pzElement->SetAliasIndex(iIndex);
        bUpdated = true;
      }
      if (bUpdated) m_zAliasRUH.Add(&pzAlias->GetScopeRUH());
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::RestoreElementAliasListForZukInternalUse", kSrc)
}

void KxmElementOwnerScope::RefreshElementAliasListForZukInternalUse(
    std::vector<KxmSmartPtr<KxmElementAlias>>* pvecAliases) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    if (pvecAliases != nullptr) pvecAliases->clear();
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : st_Snapshot(m_zAliasRUH)) {
      if (pzAlias->GetScopeRUH().GetPairRUH() != &m_zAliasRUH) continue;
      if (pvecAliases != nullptr) {
        pzAlias->GetScopeRUH().Detach(true);
        pvecAliases->push_back(pzAlias);
      } else {
        pzAlias->DeleteElement();
      }
    }
    NotifyChanged();
    m_iNextAliasIndex = 1;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::RefreshElementAliasListForZukInternalUse", kSrc)
}

void KxmElementOwnerScope::UnloadAllAlias() {
  using namespace KxmElementOwnerScope_cpp;
  try {
    const KxmSmartPtr<KxmElementOwner> pzAliasOwner = OnGetOwnerElement();
    st_Check(!pzAliasOwner.IsNull(), "!pzAliasOwner.IsNull()", __LINE__);
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : st_Snapshot(m_zAliasRUH)) {
      const KxmAliasPath zPath = pzAlias->GetAliasPath();
      for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : pzAlias->GetAllReferringElement())
        pzReference->OnSetUnloadedAlias(pzReference->GetSpecifyingOcc(), zPath, pzAliasOwner);
    }
    m_zAliasRUH.RemoveAll(true);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::UnloadAllAlias", kSrc)
}

void KxmElementOwnerScope::CreateAliasIdMapForReference(const KxmElementMap& zElementMap,
                                                        std::map<int64_t, int64_t>& mapIndex) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : st_Snapshot(m_zAliasRUH)) {
      if (pzAlias->GetReferringElementCount() == 0) continue;
      std::vector<KxmSmartPtr<KxmElement>> vecElements;
      pzAlias->Resolve(&vecElements);
      if (vecElements.empty()) continue;
      const KxmSmartPtr<KxmElement> pzCopy = zElementMap.FindElement(vecElements.front());
      if (pzCopy.IsNull()) continue;
      const KxmSmartPtr<KxmElementAlias> pzCopyAlias = pzCopy->PrepareElementAlias();
      mapIndex.emplace(pzAlias->GetAliasIndex(), pzCopyAlias->GetAliasIndex());
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::CreateAliasIdMapForReference", kSrc)
}

void KxmElementOwnerScope::TransformElementOwnerScope(double dZeroTol, const double adTransform[16]) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    TransformAllAttribute(dZeroTol, adTransform);
    TransformAllElementReference(dZeroTol, adTransform);
    TransformAllExtraElement(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::TransformElementOwnerScope", kSrc)
}

void KxmElementOwnerScope::TransformAllAttribute(double dZeroTol, const double adTransform[16]) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : st_Snapshot(m_zAttributeRUH)) {
      pzAttribute->TransformProperties(dZeroTol, adTransform);
      pzAttribute->OnPostTransformProperties(dZeroTol, adTransform);
    }
    const KxmSmartPtr<KxmElementOwner> pzOwner = OnGetOwnerElement();
    KxmModelSession* const pzSession = GetModelSessionRaw();
    if (pzOwner.IsNull() || pzSession == nullptr) return;
    // The kernel keeps data beside the attributes (its log containers) that must follow them.
    KxmZukElementOwnerEvent zEvent;
    zEvent.m_iKind = KxmZukElementOwnerEvent::kTransformAllAttribute;
    zEvent.m_pzOwner = pzOwner;
    zEvent.m_dScale = dZeroTol;
    std::copy(adTransform, adTransform + 16, zEvent.m_adTransform);
    pzSession->GetZukElementOwnerEventDispatcher().Notify(&zEvent);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::TransformAllAttribute", kSrc)
}

void KxmElementOwnerScope::TransformAllElementReference(double dZeroTol, const double adTransform[16]) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : st_Snapshot(m_zImportedElementRUH)) {
      pzElement->TransformProperties(dZeroTol, adTransform);
      pzElement->OnPostTransformProperties(dZeroTol, adTransform);
    }
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::TransformAllElementReference", kSrc)
}

void KxmElementOwnerScope::TransformAllExtraElement(double dZeroTol, const double adTransform[16]) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (const KxmSmartPtr<KxmExtraElement>& pzElement : st_Snapshot(m_zExtraElementRUH))
      pzElement->OnTransform(dZeroTol, adTransform);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::TransformAllExtraElement", kSrc)
}

std::vector<KxmSmartPtr<KxmAttribute>> KxmElementOwnerScope::GetAllAttribute() {
  return KxmElementOwnerScope_cpp::st_Snapshot(m_zAttributeRUH);
}

std::vector<KxmSmartPtr<KxmElementAlias>> KxmElementOwnerScope::GetAllAlias() {
  return KxmElementOwnerScope_cpp::st_Snapshot(m_zAliasRUH);
}

std::vector<KxmSmartPtr<KxmImportedElementBase>> KxmElementOwnerScope::GetAllImportedElement() {
  return KxmElementOwnerScope_cpp::st_Snapshot(m_zImportedElementRUH);
}

std::vector<KxmSmartPtr<KxmExtraElement>> KxmElementOwnerScope::GetAllExtraElement() {
  return KxmElementOwnerScope_cpp::st_Snapshot(m_zExtraElementRUH);
}

void KxmElementOwnerScope::OnDeleteElement() {
  using namespace KxmElementOwnerScope_cpp;
  try {
    for (const KxmSmartPtr<KxmAttribute>& pzAttribute : st_Snapshot(m_zAttributeRUH)) pzAttribute->DeleteElement();
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : st_Snapshot(m_zAliasRUH)) pzAlias->DeleteElement();
    for (const KxmSmartPtr<KxmImportedElementBase>& pzElement : st_Snapshot(m_zImportedElementRUH))
      pzElement->DeleteElement();
    NotifyChanged();
    m_iNextAliasIndex = 1;
    m_iElementIdCounter = 0;
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::OnDeleteElement", kSrc)
}

void KxmElementOwnerScope::SerializeContents(KxmArchive& ar) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    KxmObject::SerializeContents(ar);
    const bool bCounter = ar.IsRawArchive() || st_StoredSchema(ar) >= kFirstSchemaWithElementIdCounter;
    if (ar.IsStoring()) {
      ar.WriteCompactCount64(static_cast<uint64_t>(m_iNextAliasIndex));
      if (bCounter) ar.WriteCompactCount(static_cast<uint32_t>(m_iElementIdCounter));
      return;
    }
    m_iNextAliasIndex = static_cast<int64_t>(ar.ReadCompactCount64());
    if (bCounter) m_iElementIdCounter = static_cast<int32_t>(ar.ReadCompactCount());
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::SerializeContents", kSrc)
}

void KxmElementOwnerScope::SerializeRelations(KxmArchive& ar) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    KxmObject::SerializeRelations(ar);
    m_zAliasRUH.DelaySerialize(ar);
    m_zImportedElementRUH.DelaySerialize(ar);
    m_zAttributeRUH.DelaySerialize(ar);
    if (HasSerializableExtraElements()) SerializeExtraElementRelation(ar);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::SerializeRelations", kSrc)
}

void KxmElementOwnerScope::SerializeExtraElementRelation(KxmArchive& ar) {
  using namespace KxmElementOwnerScope_cpp;
  try {
    if (ar.IsLoading() && !ar.IsRawArchive() && st_StoredSchema(ar) < kFirstSchemaWithExtraElements) return;
    m_zExtraElementRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmElementOwnerScope::SerializeRelations", kSrc)
}

}  // namespace kfc

namespace KxmElementOwnerScope_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementOwnerScope(&kfc::KxmElementOwnerScope::StaticRuntimeClass);
}  // namespace KxmElementOwnerScope_cpp
