// Creation of objects by class id for the archive reader.
#include "kfc_model/KxmPrivateFuncs.h"

#include <memory>
#include <vector>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHatchingPatternContainer.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuException.h"

namespace KxmPrivateFuncs_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPrivateFuncs";
constexpr int32_t kEventCreated = 0;
}  // namespace KxmPrivateFuncs_cpp

namespace kfc {

void KfxMergeMaterialColor(KxuRefCountPtr<KxmModelSession> pzSourceSession,
                           KxuRefCountPtr<KxmModelSession> pzDestinationSession) {
  using namespace KxmPrivateFuncs_cpp;
  try {
    if (pzSourceSession.IsNull()) throw KxuRuntimeError("!pzSourceSession.IsNull()", kSrc, __LINE__);
    if (pzDestinationSession.IsNull()) throw KxuRuntimeError("!pzDestinationSession.IsNull()", kSrc, __LINE__);
    std::vector<const KxmMaterialColor*> vecColors;
    pzSourceSession->GetAllMaterialColorInstance(&vecColors);
    for (const KxmMaterialColor* const pzColor : vecColors)
      pzDestinationSession->GetMaterialColorInstanceFor(&pzColor->GetDefinition());
    pzSourceSession.Reset();
    pzDestinationSession.Reset();
  }
  KXU_CATCH_RETHROW_AT("KfxMergeMaterialColor", kSrc, 102)
}

KxmObject* KfxCreateObjectWithoutThrowPostCreate(KxmObjectFamily* pzFamily, uint32_t iClassId,
                                                 KxmObjectHeader* pzHeader, bool bNoNewUuid) {
  using namespace KxmPrivateFuncs_cpp;
  constexpr const char* kName = "KfxCreateObjectWithoutThrowPostCreate";
  try {
    if (pzFamily == nullptr) throw KxuRuntimeError("pzFamily != NULL", kSrc, __LINE__);
    const KxuRefCountPtr<KxmRuntimeClassTable>& pzRuntimeClassTable = pzFamily->GetRuntimeClassTable();
    if (pzRuntimeClassTable.IsNull()) throw KxuRuntimeError("!pzRuntimeClassTable.IsNull()", kSrc, __LINE__);
    KxmRuntimeClass* const pzClass = pzRuntimeClassTable->GetRuntimeClass(iClassId)->GetFinalReplacement();
    std::unique_ptr<KxmObjectBase> pzObjectBase(pzClass->CreateObject());
    if (pzObjectBase == nullptr) throw KxuRuntimeError("pzObjectBase != NULL", kSrc, __LINE__);
    // Only data-model objects are made by class id; anything else goes again here.
    KxmObject* const pObject = dynamic_cast<KxmObject*>(pzObjectBase.get());
    if (pObject == nullptr) throw KxuRuntimeError("pObject != NULL", kSrc, __LINE__);
    pzObjectBase.release();
    pObject->SetObjectFamily(pzFamily);
    if (pzHeader != nullptr) {
      pObject->OnReplaceObjectInHeader(pzHeader->GetObject());
      KxmObjectHeader::BindObjectForKfcInternalUse(pzHeader, pObject);
    } else if (pObject->CreateObjectHeader(bNoNewUuid) == nullptr) {
      pObject->DeleteThisWithoutThrowEvent();
      throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
    }
    pObject->SendModelEvent(KxmModelEvent{kEventCreated, pObject});
    return pObject;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KfxMergeHatchingPatternContainer(KxuRefCountPtr<KxmModelSession> pzSourceSession,
                                      KxuRefCountPtr<KxmModelSession> pzDestinationSession,
                                      KxmHatchingPatternMap& mapPatterns) {
  using namespace KxmPrivateFuncs_cpp;
  try {
    if (pzSourceSession.IsNull() || pzDestinationSession.IsNull())
      throw KxuRuntimeError("!pzSourceSession.IsNull() && !pzDestinationSession.IsNull()", kSrc, __LINE__);
    std::vector<KxmHatchingPatternPtr> vecSource;
    pzSourceSession->GetHatchingPatternContainer().GetAllHatchingPattern(&vecSource);
    KxmHatchingPatternContainer& zDestination = pzDestinationSession->GetHatchingPatternContainerForChange();
    for (const KxmHatchingPatternPtr& pzSource : vecSource) {
      KxmHatchingPatternPtr pzTarget = zDestination.FindSamePattern(pzSource);
      if (pzTarget.IsNull()) pzTarget = zDestination.CopyPattern(pzSource);
      mapPatterns[pzSource.Get()] = pzTarget;
    }
    pzSourceSession.Reset();
    pzDestinationSession.Reset();
  }
  KXU_CATCH_RETHROW_AT("KfxMergeHatchingPatternContainer", kSrc, 127)
}

void KfxOverWriteHatchingPatternProperty(const KxmSmartPtr<KxmObject>& pzObject, KxmObjectFamily* pzDestinationFamily,
                                         const KxmHatchingPatternMap& mapPatterns) {
  using namespace KxmPrivateFuncs_cpp;
  try {
    KxmElement* const pzElement = pzObject.IsNull() ? nullptr : KfxDynamicCast<KxmElement>(pzObject.GetPointer());
    if (pzElement == nullptr) return;
    if (pzElement->GetStoredPropertyNumberWithoutPersistId() == 0) return;
    KxmPropertyContainer::KeySet setKeys;
    pzElement->CollectAllStoredPropertyKey(&setKeys);
    for (const std::string& strKey : setKeys) {
      const KxmPropertyValue* const pzValue = pzElement->GetStoredProperty(pzElement->GetMeaningCode(strKey));
      if (pzValue == nullptr || pzValue->GetPropertyMajorType() != KXM_PROPTYPE_HATCHING_PATTERN) continue;
      KxmHatchingPatternPtr pzPattern = pzValue->GetHatchingPattern();
      if (!mapPatterns.empty()) {
        const auto it = mapPatterns.find(pzPattern.Get());
        if (it != mapPatterns.end()) pzPattern = it->second;
      }
      // A reference to no pattern cannot be rebuilt; it stays as it is.
      if (pzPattern.IsNull() || !pzPattern->IsValid()) continue;
      const KxmPropertyValue zNewValue(pzPattern);
      pzElement->RemoveProperty(strKey);
      pzElement->SetObjectFamily(pzDestinationFamily);
      pzElement->SetProperty(strKey, zNewValue);
    }
  }
  KXU_CATCH_RETHROW_AT("KfxOverWriteHatchingPatternProperty", kSrc, 181)
}

void KfxCopyElementReferenceOfPointerElementProperty(const KxmSmartPtr<KxmElementOwner>& pzOriginalPointee,
                                                     const KxmSmartPtr<KxmElementOwner>& pzNewPointee,
                                                     const KxmElementMap& zMap) {
  using namespace KxmPrivateFuncs_cpp;
  try {
    if (pzOriginalPointee.IsNull()) throw KxuRuntimeError("! pzOriginalPointee.IsNull()", kSrc, __LINE__);
    if (pzNewPointee.IsNull()) throw KxuRuntimeError("! pzNewPointee.IsNull()", kSrc, __LINE__);
    if (!pzOriginalPointee->IsAliasLoaded())
      throw KxuRuntimeError("pzOriginalPointee->IsAliasLoaded()", kSrc, __LINE__);
    if (!pzNewPointee->IsAliasLoaded()) throw KxuRuntimeError("pzNewPointee->IsAliasLoaded()", kSrc, __LINE__);
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOriginalPointee->OnGetChildScope();
    if (pzScope.IsNull()) return;
    for (const KxmSmartPtr<KxmElementAlias>& pzAlias : pzScope->GetAllAlias()) {
      std::vector<KxmSmartPtr<KxmElement>> vecElements;
      pzAlias->Resolve(&vecElements);
      if (vecElements.empty()) continue;
      const KxmSmartPtr<KxmElement> pzDstElm = zMap.FindElement(vecElements.front());
      if (pzDstElm.IsNull()) throw KxuRuntimeError("! pzDstElm.IsNull()", kSrc, __LINE__);
      pzDstElm->CopyElementReferenceRelationFrom(vecElements.front());
    }
  }
  KXU_CATCH_RETHROW("KfxCopyElementReferenceOfPointerElementProperty", kSrc)
}

}  // namespace kfc
