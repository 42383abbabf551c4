// Copies of a component representation (clones into another component, with or
// without its occurrence tree), merging one into another and moving contents.
#include "kfc_model/KxmCompRep.h"

#include <memory>
#include <utility>
#include <vector>

#include "kfc_model/KfxCollectObject.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmCompRepCopy_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmCompRepCopy";

// The child elements of a scope, in list order, held while the list changes.
std::vector<kfc::KxmSmartPtr<kfc::KxmCompRepChildElement>> st_ChildElements(kfc::KxmCompRepScope& zScope) {
  std::vector<kfc::KxmSmartPtr<kfc::KxmCompRepChildElement>> vecChildren;
  auto& zList = zScope.GetChildElementRUH();
  for (auto it = zList.Begin(); it != zList.End(); ++it) vecChildren.push_back(*it);
  return vecChildren;
}
}  // namespace KxmCompRepCopy_cpp

namespace kfc {

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateSameTypeCompRep() {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr) {
      KxmSmartPtr<KxmCompRep> pzNew;
      m_pzBodyOperation->CreateCompRep(pzNew);
      return pzNew;
    }
    const KxmSmartPtr<KxmCompRep> pzNew = KfxCreateObject<KxmCompRep>(GetObjectFamily());
    pzNew->NotifyChanged();
    pzNew->m_eCompRepType = m_eCompRepType;
    return pzNew;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::CreateSameTypeCompRep", kSrc, 1217)
}

void KxmCompRep::CopyElementsInCompRepFrom(const KxmSmartPtr<KxmCompRep>& pzSource, KxmElementMap& zMap) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, __LINE__);
    CopyAllAttributeWithoutElementPropertyFrom(KxmSmartPtr<KxmElementOwner>(pzSource.GetPointer()), &zMap);
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr) {
      m_pzBodyOperation->CopyBodyAllElements(pzSource->m_pBody, m_pBody, zMap);
      return;
    }
    const KxmSmartPtr<KxmCompRepScope> pzTargetScope = GetCompRepScope();
    for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : st_ChildElements(*pzSource->GetCompRepScope())) {
      // The clone lives in the target scope; the map pairs it for the element
      // properties and references that are re-linked afterwards.
      const KxmSmartPtr<KxmCompRepChildElement> pzClone = pzChild->CreateCloneInto(pzTargetScope, 0);
      if (pzClone.IsNull()) continue;
      zMap.InsertElement(KxmSmartPtr<KxmElement>(pzChild.GetPointer()), KxmSmartPtr<KxmElement>(pzClone.GetPointer()));
    }
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::CopyElementsInCompRepFrom", kSrc, 1248)
}

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateCloneImpl(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                    const KxmCloningPolicy* pzCloningPolicy,
                                                    KxmReferredIdMap* pmapAliasId) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (pzCloningPolicy == nullptr) throw KxuRuntimeError("pzCloningPolicy != NULL", kSrc, 640);
    if (pzNewOwner.IsNull()) throw KxuRuntimeError("!pzNewOwner.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmCompRep> pzThis(this);
    const KxmSmartPtr<KxmCompRep> pzClone = CreateSameTypeCompRep();
    if (pzClone.IsNull()) throw KxuRuntimeError("!pzClone.IsNull()", kSrc, __LINE__);
    pzClone->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(this));
    KxmElementMap zMap;
    pzClone->CopyElementsInCompRepFrom(pzThis, zMap);
    CopyAllElementPropertyOfAttributeTo(KxmSmartPtr<KxmElementOwner>(pzClone.GetPointer()), &zMap);
    pzClone->GetCompRepScope()->CopyAttachedFileMap(GetCompRepScope());
    if (pmapAliasId != nullptr) GetCompRepScope()->CreateAliasIdMapForReference(zMap, *pmapAliasId);
    pzNewOwner->GetComponentScope()->AddRepresentation(pzClone);
    if (pzCloningPolicy->m_bCopyElementReference) {
      pzClone->PrepareElementAlias();
      pzClone->CopyElementReferenceRelationFrom(KxmSmartPtr<KxmElement>(this));
      KfxCopyElementReferenceOfPointerElementProperty(KxmSmartPtr<KxmElementOwner>(this),
                                                      KxmSmartPtr<KxmElementOwner>(pzClone.GetPointer()), zMap);
    }
    return pzClone;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::CreateClone", kSrc, 682)
}

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateClone(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                const KxmCloningPolicy* pzCloningPolicy,
                                                KxmReferredIdMap* pmapAliasId) {
  using namespace KxmCompRepCopy_cpp;
  try {
    const KxmSmartPtr<KxmCompRep> pzThis(this);
    if (m_pBody != nullptr && m_pzBodyOperation != nullptr) {
      const bool bWasLoaded = m_pzBodyOperation->IsLoaded(m_pBody);
      if (!bWasLoaded) m_pzBodyOperation->LoadBodyData(m_pBody);
      const KxmSmartPtr<KxmCompRep> pzClone = CreateCloneImpl(pzNewOwner, pzCloningPolicy, pmapAliasId);
      if (bWasLoaded) return pzClone;
      if (pzClone.IsNull() || pzClone->GetCompRepType() != BREP_TYPE)
        throw KxuRuntimeError("!pzClone.IsNull() && pzClone->GetCompRepType() == BREP_TYPE", kSrc, 610);
      // Both bodies end unloaded, as the original was.
      m_pzBodyOperation->SaveBodyToTemporaryFile(m_pBody);
      if (pzClone->m_pBody != nullptr && pzClone->m_pzBodyOperation != nullptr)
        pzClone->m_pzBodyOperation->SaveBodyToTemporaryFile(pzClone->m_pBody);
      return pzClone;
    }
    std::unique_ptr<KxmCompRepUnloadedData> pzUnloaded;
    if (!IsLoaded()) pzUnloaded = LoadTemporaryFile();
    const KxmSmartPtr<KxmCompRep> pzClone = CreateCloneImpl(pzNewOwner, pzCloningPolicy, pmapAliasId);
    // The original goes back to its unloaded state with the data it had; the
    // clone stays loaded.
    if (pzUnloaded != nullptr) UnloadByUsingExistingDataForZukInternalUse(std::move(pzUnloaded));
    return pzClone;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::CreateClone", kSrc, 630)
}

KxmSmartPtr<KxmCompRep> KxmCompRep::CreateCloneIntoComponent(const KxmSmartPtr<KxmOccTree>& pzOrgTree,
                                                             const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                             KxmSmartPtr<KxmOccTree>* ppzNewTree) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (pzOrgTree.IsNull()) throw KxuRuntimeError("!pzOrgTree.IsNull()", kSrc, 475);
    if (pzNewOwner.IsNull()) throw KxuRuntimeError("!pzNewOwner.IsNull()", kSrc, 476);
    const KxmSmartPtr<KxmCompRep> pzThis(this);
    const KxmSmartPtr<KxmCompRep> pzClone = CreateSameTypeCompRep();
    const KxmSmartPtr<KxmOccurrence> pzOrgRoot = pzOrgTree->GetRootOccurrenceNoThrow();
    if (pzOrgRoot.IsNull() || !(pzThis == pzOrgRoot->GetUsedRepresentation()))
      throw KxuRuntimeError("pzThis == pzOrgTree->GetRootOccurrence()->GetUsedRepresentation()", kSrc, 480);
    // The tree's copy needs a representation of its own component to use.
    pzNewOwner->GetComponentScope()->AddRepresentation(pzClone);
    pzClone->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(this));
    KxmElementMap zMap;
    pzClone->CopyElementsInCompRepFrom(pzThis, zMap);
    const KxmSmartPtr<KxmOccTree> pzNewTree = pzOrgTree->CreateCloneIntoComponent(pzNewOwner, pzClone, &zMap, true);
    pzNewTree->GetRootOccurrence()->SetRepresentation(pzClone);
    CopyAllElementPropertyOfAttributeTo(KxmSmartPtr<KxmElementOwner>(pzClone.GetPointer()), &zMap);
    if (ppzNewTree != nullptr) *ppzNewTree = pzNewTree;
    return pzClone;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::CreateCloneIntoComponent", kSrc, 500)
}

void KxmCompRep::MergeCompRepWith(KxmSmartPtr<KxmCompRep>* ppzRepToBeDeleted) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (ppzRepToBeDeleted == nullptr) throw KxuRuntimeError("ppzRepToBeDeleted != NULL", kSrc, 562);
    KxmSmartPtr<KxmCompRep>& rpzOther = *ppzRepToBeDeleted;
    if (rpzOther.IsNull() || rpzOther.GetPointer() == nullptr || rpzOther->IsDeletedObject()) {
      rpzOther = nullptr;
      return;
    }
    if (rpzOther.GetPointer() == this) return;
    const KxmSmartPtr<KxmCompRep> pzOther = rpzOther;
    MoveElementsInCompRepFrom(pzOther);
    CopyAttrUseFrom(KxmSmartPtr<KxmElement>(pzOther.GetPointer()), false);
    CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzOther.GetPointer()));
    pzOther->DeleteElement();
    if (rpzOther.GetPointer() == nullptr || rpzOther->IsDeletedObject()) rpzOther = nullptr;
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::MergeCompRepWith", kSrc, 576)
}

void KxmCompRep::MoveElementsInCompRepFrom(const KxmSmartPtr<KxmCompRep>& pzSource) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, __LINE__);
    if (pzSource.GetPointer() == this) return;
    const KxmSmartPtr<KxmCompRepScope> pzScope = GetCompRepScope();
    const KxmSmartPtr<KxmCompRepScope> pzSourceScope = pzSource->GetCompRepScope();
    pzScope->MoveAllElementsInElementOwnerFrom(KxmSmartPtr<KxmElementOwnerScope>(pzSourceScope.GetPointer()));
    // A representation of unknown type has no geometry to take.
    if (m_eCompRepType != BREP_TYPE && m_eCompRepType != POLYGON_REP_TYPE) return;
    for (const KxmSmartPtr<KxmCompRepChildElement>& pzChild : st_ChildElements(*pzSourceScope)) {
      pzChild->RemoveFromOwnerCompRepScope();
      pzScope->AddChildElement(pzChild);
    }
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::MoveElementsInCompRepFrom", kSrc, 845)
}

void KxmCompRep::MoveCompRepScopeFrom(const KxmSmartPtr<KxmCompRep>& pzSource) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (pzSource.IsNull()) throw KxuRuntimeError("!pzSource.IsNull()", kSrc, __LINE__);
    if (pzSource.GetPointer() == this) return;
    const KxmSmartPtr<KxmCompRepScope> pzSourceScope = pzSource->GetCompRepScope();
    GetCompRepScope()->OnDeleteElement();
    // Pairing cuts the source's link: the source is left without a scope.
    m_zChildScopeRUH.SetPair(&pzSourceScope->GetOwnerCompRepRUH());
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::MoveCompRepScopeFrom", kSrc, 932)
}

}  // namespace kfc

namespace KxmCompRepCopy_cpp {
// Model event 0: an object entered the session.
constexpr int32_t kEventCreated = 0;

// The B-rep volumes of a scope, in list order.
std::vector<kfc::KxmSmartPtr<kfc::KxmCompRepChildElement>> st_BrepVolumes(kfc::KxmCompRepScope& zScope) {
  std::vector<kfc::KxmSmartPtr<kfc::KxmCompRepChildElement>> vecVolumes;
  for (const kfc::KxmSmartPtr<kfc::KxmCompRepChildElement>& pzChild : st_ChildElements(zScope))
    if (pzChild->IsBrepVolume()) vecVolumes.push_back(pzChild);
  return vecVolumes;
}

// The alias designates a B-rep volume (its first resolved element).
bool st_IsAliasOfBrepVolume(const kfc::KxmElementAlias& zAlias, std::vector<kfc::KxmSmartPtr<kfc::KxmElement>>& vecElements) {
  vecElements.clear();
  zAlias.Resolve(&vecElements);
  if (vecElements.empty()) return false;
  const kfc::KxmCompRepChildElement* const pzChild =
      kfc::KfxDynamicCast<kfc::KxmCompRepChildElement>(vecElements.front().GetPointer());
  return pzChild != nullptr && pzChild->IsBrepVolume();
}
}  // namespace KxmCompRepCopy_cpp

namespace kfc {

void KxmCompRep::MoveCompRepBrepElement(const KxmSmartPtr<KxmCompRep>& pzTarget,
                                        std::vector<KxmSmartPtr<KxmObject>>* pvecRefElements) {
  using namespace KxmCompRepCopy_cpp;
  try {
    if (pzTarget.IsNull()) throw KxuRuntimeError("!pzTarget.IsNull()", kSrc, __LINE__);
    if (pzTarget.GetPointer() == this) return;
    const KxuRefCountPtr<KxmModelSession> pzSession = GetModelSession();
    const KxuRefCountPtr<KxmModelSession> pzTargetSession = pzTarget->GetModelSession();
    if (pzSession.IsNull() || pzTargetSession.IsNull())
      throw KxuRuntimeError("!pzSession.IsNull() && !pzTargetSession.IsNull()", kSrc, __LINE__);

    const KxmSmartPtr<KxmCompRepScope> pzScope = GetCompRepScope();
    const std::vector<KxmSmartPtr<KxmCompRepChildElement>> vecVolumes = st_BrepVolumes(*pzScope);
    std::vector<KxmSmartPtr<KxmObject>> vecTops;
    for (const KxmSmartPtr<KxmCompRepChildElement>& pzVolume : vecVolumes) {
      pzVolume->RemoveFromOwnerCompRepScope();
      vecTops.emplace_back(pzVolume.GetPointer());
    }
    std::vector<KxmSmartPtr<KxmObject>> vecObjects;
    KfxCollectAllObjectInTopObject(vecTops, {}, &vecObjects);
    const KxmSmartPtr<KxmCompRepScope> pzTargetScope = pzTarget->GetCompRepScope();
    for (const KxmSmartPtr<KxmCompRepChildElement>& pzVolume : vecVolumes) pzTargetScope->AddChildElement(pzVolume);

    KfxMergeMaterialColor(pzSession, pzTargetSession);
    KxmHatchingPatternMap mapPatterns;
    KfxMergeHatchingPatternContainer(pzSession, pzTargetSession, mapPatterns);
    KxmObjectFamily* const pzTargetFamily = pzTargetSession->GetObjectFamily();
    for (const KxmSmartPtr<KxmObject>& pzObject : vecObjects) {
      if (!mapPatterns.empty()) KfxOverWriteHatchingPatternProperty(pzObject, pzTargetFamily, mapPatterns);
      pzObject->SetObjectFamily(pzTargetFamily);
      const KxmModelEvent zEvent{kEventCreated, pzObject.GetPointer()};
      pzTargetSession->GetModelEventDispatcher().Notify(&zEvent);
    }

    std::vector<KxmSmartPtr<KxmElement>> vecAliased;
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : pzScope->GetAllAlias()) {
      if (!st_IsAliasOfBrepVolume(*pzAlias, vecAliased)) continue;
      const KxmSmartPtr<KxmElementAlias> pzNewAlias =
          pzTargetScope->CreateElementAliasWithSpecifiedIndex(0, vecAliased.front());
      KxmElementAlias::ReplaceAliasOfElementReference(pzAlias, pzNewAlias);
      pzAlias->DeleteElement();
    }

    if (pvecRefElements == nullptr) return;
    // Held twice here (the collection and this loop); more means held elsewhere too.
    constexpr uint32_t kHeldHere = 2;
    for (const KxmSmartPtr<KxmObject>& pzCollected : vecObjects) {
      const KxmSmartPtr<KxmObject> pzObject = pzCollected;
      const KxmObjectHeader* const pzHeader = pzObject.GetHeader();
      if (pzHeader != nullptr && pzHeader->GetReferenceCount() > kHeldHere) pvecRefElements->push_back(pzObject);
    }
  }
  KXU_CATCH_RETHROW_AT("KxmCompRep::MoveCompRepBrepElement", kSrc, 1028)
}

void KxmCompRep::OnReplaceObjectInHeader(KxmObject* pPreviousObject) {
  using namespace KxmCompRepCopy_cpp;
  try {
    KxmElementOwner::OnReplaceObjectInHeader(pPreviousObject);
    if (pPreviousObject == nullptr) return;
    KxmCompRep* const pzOld = KfxDynamicCast<KxmCompRep>(pPreviousObject);
    if (pzOld == nullptr || pzOld == this) return;
    // This object has no header yet: nothing here may take a counted reference to it.
    m_pzUnloadedData = std::move(pzOld->m_pzUnloadedData);
    m_pzUnloadedBrepData = std::move(pzOld->m_pzUnloadedBrepData);
    m_bScopeSerializedForKfcInternalUse = pzOld->m_bScopeSerializedForKfcInternalUse;
    if (!IsLoaded()) MoveImportedElementOfReferredUnloadedAliasFrom(KxmSmartPtr<KxmElementOwner>(pzOld));
    const KxmSmartPtr<KxmCompRepScope> pzScope = pzOld->GetCompRepScope();
    m_zChildScopeRUH.SetPair(&pzScope->GetOwnerCompRepRUH());
    if (pzOld->m_zChildScopeRUH.IsSet()) pzOld->m_zChildScopeRUH.SetPair(nullptr);
  }
  KXU_CATCH_RETHROW("KxmCompRep::OnReplaceObjectInHeader", kSrc)
}

}  // namespace kfc
