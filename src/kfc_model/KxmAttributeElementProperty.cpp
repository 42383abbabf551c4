// Element properties of attributes: references to other elements kept as generic
// relations under the key's meaning code, through imported elements across owners.
#include "kfc_model/KxmAttribute.h"

#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementMap.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuUnicodeUtil.h"

namespace KxmAttributeElementProperty_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAttribute";
// Property type code that the generic query answers for an element property.
constexpr kfc::KxmPropertyType kElementPropertyType = kfc::KXM_PROPTYPE_REFERENCE;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

// The relations of the code in which pzElement is master, in order.
std::vector<kfc::KxmGenericRUHListRelation*> st_MasterRelations(const kfc::KxmElement& zElement, int32_t iCode) {
  std::vector<kfc::KxmGenericRUHListRelation*> vecRelations;
  const kfc::KxmGenericRUHList* const pzList = zElement.GetGenericRUHListIfAny();
  if (pzList == nullptr) return vecRelations;
  const kfc::KxmGenericRUHListRelationHook* const pzHook = pzList->FindRelationHook(iCode);
  if (pzHook == nullptr) return vecRelations;
  kfc::KxmGenericRUHListRelation* pzRelation = pzHook->GetFirstMasterRelation();
  for (uint64_t i = 0; i < pzHook->GetMasterCount() && pzRelation != nullptr; ++i) {
    vecRelations.push_back(pzRelation);
    pzRelation = pzRelation->GetMasterNode()->GetNextAsRing();
  }
  return vecRelations;
}

/// The elements a relation of an element property stands for: the element
/// itself, or what an imported element's alias resolves to.
void st_GetElementFromAttrUse(kfc::KxmGenericRUHListRelation* pzRelation, int32_t* pnCount,
                              std::vector<kfc::KxmSmartPtr<kfc::KxmElement>>* pvecElements) {
  using namespace kfc;
  try {
    *pnCount = 0;
    KxmElement* const pzElement = pzRelation == nullptr ? nullptr : pzRelation->GetSlaveElement();
    if (pzElement == nullptr) return;
    const KxmImportedElementBase* const pzImported = KfxDynamicCast<KxmImportedElementBase>(pzElement);
    // An assembly element reference stands for itself: it adds the occurrence.
    if (pzImported == nullptr || pzImported->NeedsSpecifyingOcc()) {
      if (pvecElements != nullptr) pvecElements->emplace_back(pzElement);
      *pnCount = 1;
      return;
    }
    const KxmSmartPtr<KxmElementAlias> pzAlias = pzImported->GetReferredElementAlias();
    if (pzAlias.IsNull()) return;
    std::vector<KxmSmartPtr<KxmElement>> vecResolved;
    pzAlias->Resolve(&vecResolved);
    *pnCount = static_cast<int32_t>(vecResolved.size());
    if (pvecElements != nullptr) pvecElements->insert(pvecElements->end(), vecResolved.begin(), vecResolved.end());
  }
  KXU_CATCH_RETHROW("st_GetElementFromAttrUse", kSrc)
}
}  // namespace KxmAttributeElementProperty_cpp

namespace kfc {

int32_t KxmAttribute::GetElementPropertyCode(const KxmPropertyKey& zKey) const {
  const std::string& strKey = zKey.GetString();
  const int32_t iEncoding =
      KxuUnicodeUtil::IsProcessableAsUTF8String(strKey) ? kKxuEncodingUTF8 : KxuString::GetDefaultEncoding();
  const KxuRefCountPtr<KxmSingleton> pzSingleton = KxmSingleton::GetInstance();
  return pzSingleton->PrepareMeaningCodeForKfcInternalUse(KxmSingleton::CODE_CATEGORY_RELATION_KEY,
                                                          KxuString(strKey, iEncoding));
}

KxmGenericRUHListRelation* KxmAttribute::InsertElementProperty(const KxmPropertyKey& zKey,
                                                                const KxmSmartPtr<KxmElement>& pzElement) {
  return InsertElementProperty(zKey, nullptr, pzElement);
}

KxmGenericRUHListRelation* KxmAttribute::InsertElementProperty(const KxmPropertyKey& zKey,
                                                                const KxmSmartPtr<KxmElement>& pzPosition,
                                                                const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    st_Check(!pzElement.IsNull(), "pzElement.IsNull()", __LINE__);
    const KxmSmartPtr<KxmElement> pzSelf(this);
    if (pzElement->GetObjectPlugin()->OnUseElementReference(pzSelf, pzElement)) {
      const KxmSmartPtr<KxmElementAlias> pzAlias = pzElement->PrepareElementAlias();
      const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
      st_Check(!pzOwner.IsNull(), "!pzOwner.IsNull()", __LINE__);
      const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
      st_Check(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
      const KxmSmartPtr<KxmImportedElementBase> pzImported = pzScope->CreateElementReference(pzAlias, nullptr);
      return InsertElementProperty(zKey, KxmSmartPtr<KxmElement>(pzImported.GetPointer()));
    }
    const int32_t iCode = GetElementPropertyCode(zKey);
    KxmGenericRUHList* const pzList = GetGenericRUHList();
    if (pzList->FindMasterRelation(pzElement, iCode) != nullptr) return nullptr;
    if (!GetObjectPlugin()->OnCanLinkToGenericRUHList(pzSelf, pzElement)) return nullptr;
    KxmGenericRUHListRelation* pzPos = nullptr;
    if (!pzPosition.IsNull()) pzPos = pzList->FindMasterRelation(pzPosition, iCode);
    NotifyChanged();
    return pzList->MakeRelation(pzElement, iCode, false, true, pzPos, nullptr, false, false);
  }
  KXU_CATCH_RETHROW("KxmAttribute::InsertElementProperty", kSrc)
}

bool KxmAttribute::GetElementProperty(const KxmPropertyKey& zKey, int32_t* pnCount,
                                      std::vector<KxmGenericRUHListRelation*>* pvecRelations) const {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    if (pnCount != nullptr) *pnCount = 0;
    if (pvecRelations != nullptr) pvecRelations->clear();
    const std::vector<KxmGenericRUHListRelation*> vecRelations =
        st_MasterRelations(*this, GetElementPropertyCode(zKey));
    if (vecRelations.empty()) return false;
    if (pnCount != nullptr) *pnCount = static_cast<int32_t>(vecRelations.size());
    if (pvecRelations != nullptr) *pvecRelations = vecRelations;
    return true;
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetElementProperty", kSrc)
}

bool KxmAttribute::GetElementPropertyAsElement(const KxmPropertyKey& zKey, int32_t* pnCount,
                                               std::vector<KxmSmartPtr<KxmElement>>* pvecElements) const {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    if (pnCount != nullptr) *pnCount = 0;
    if (pvecElements != nullptr) pvecElements->clear();
    std::vector<KxmGenericRUHListRelation*> vecRelations;
    if (!GetElementProperty(zKey, nullptr, &vecRelations)) return false;
    int32_t nTotal = 0;
    for (KxmGenericRUHListRelation* const pzRelation : vecRelations) {
      int32_t nCount = 0;
      st_GetElementFromAttrUse(pzRelation, &nCount, pvecElements);
      nTotal += nCount;
    }
    if (pnCount != nullptr) *pnCount = nTotal;
    return true;
  }
  KXU_CATCH_RETHROW("KxmAttribute::GetElementPropertyAsElement", kSrc)
}

bool KxmAttribute::AddElementReference(const KxmPropertyKey& zKey, const KxmSmartPtr<KxmImportedElementBase>& pzImported,
                                       const KxmSmartPtr<KxmElementOwner>& pzOwner, const KxmElementMap* pzElementMap) {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    st_Check(!pzImported.IsNull(), "!pzImported.IsNull()", __LINE__);
    st_Check(!pzOwner.IsNull(), "!pzOwner.IsNull()", __LINE__);
    KxmSmartPtr<KxmOccurrence> pzContext = pzImported->GetSpecifyingOcc();
    if (!pzContext.IsNull() && pzElementMap != nullptr) {
      const KxmSmartPtr<KxmElement> pzMapped = pzElementMap->FindElement(KxmSmartPtr<KxmElement>(pzContext.GetPointer()));
      if (pzMapped.IsNull()) return false;
      pzContext = KfxDynamicCast<KxmOccurrence>(pzMapped.GetPointer());
      if (pzContext.IsNull()) return false;
    }
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
    st_Check(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
    KxmSmartPtr<KxmImportedElementBase> pzCreated;
    const KxmSmartPtr<KxmElementAlias> pzAlias = pzImported->GetReferredElementAlias();
    if (!pzAlias.IsNull()) {
      pzCreated = pzScope->CreateElementReference(pzAlias, pzContext);
    } else {
      const KxmAliasPath zPath = pzImported->GetReferredElementAliasPath();
      if (!zPath.IsValid()) return false;
      pzCreated = pzScope->CreateElementReference(zPath, pzContext);
    }
    InsertElementProperty(zKey, KxmSmartPtr<KxmElement>(pzCreated.GetPointer()));
    return true;
  }
  KXU_CATCH_RETHROW("KxmAttribute::AddElementReference", kSrc)
}

void KxmAttribute::CopyAttrUseRelationsFrom(const KxmSmartPtr<KxmAttribute>& pzSource,
                                            const KxmElementMap* pzElementMap) {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    st_Check(!pzSource.IsNull(), "!pzSource.IsNull()", __LINE__);
    const KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
    std::vector<int32_t> vecCodes;
    KxmGenericRUHList::GetAllMeaningCodes(pzSource.GetPointer(), vecCodes);
    const KxuRefCountPtr<KxmSingleton> pzSingleton = KxmSingleton::GetInstance();
    for (const int32_t iCode : vecCodes) {
      const std::vector<KxmGenericRUHListRelation*> vecRelations = st_MasterRelations(*pzSource, iCode);
      if (vecRelations.empty()) continue;
      KxuString strKey = pzSingleton->GetKeyFromMeaningCodeForKfcInternalUse(KxmSingleton::CODE_CATEGORY_RELATION_KEY, iCode);
      const KxmPropertyKey zKey(strKey);
      std::vector<KxmSmartPtr<KxmElement>> vecTargets;
      for (KxmGenericRUHListRelation* const pzRelation : vecRelations) vecTargets.emplace_back(pzRelation->GetSlaveElement());
      for (const KxmSmartPtr<KxmElement>& pzTarget : vecTargets) {
        if (pzTarget.IsNull()) continue;
        KxmImportedElementBase* const pzImported = KfxDynamicCast<KxmImportedElementBase>(pzTarget.GetPointer());
        if (pzImported != nullptr) {
          if (!pzOwner.IsNull()) AddElementReference(zKey, pzImported, pzOwner, pzElementMap);
          continue;
        }
        const KxmSmartPtr<KxmElement> pzImage = pzElementMap != nullptr ? pzElementMap->FindElement(pzTarget) : pzTarget;
        if (pzImage.IsNull()) continue;
        InsertElementProperty(zKey, pzImage);
      }
    }
  }
  KXU_CATCH_RETHROW("KxmAttribute::CopyAttrUseRelationsFrom", kSrc)
}

KxmEnumPropertyType KxmAttribute::OnGetPropertyTypeForZukInternalUse(const KxmPropertyKey& zKey) const {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    const KxmEnumPropertyType eType = GetPropertyType(zKey);
    if (eType.GetValue() != KXM_PROPTYPE_UNKNOWN) return eType;
    if (!st_MasterRelations(*this, GetElementPropertyCode(zKey)).empty()) return kElementPropertyType;
    return KXM_PROPTYPE_UNKNOWN;
  }
  KXU_CATCH_RETHROW("KxmAttribute::OnGetPropertyTypeForZukInternalUse", kSrc)
}

bool KxmAttribute::OnRemovePropertyForZukInternalUse(const KxmPropertyKey& zKey) {
  using namespace KxmAttributeElementProperty_cpp;
  try {
    if (GetPropertyType(zKey).GetValue() != KXM_PROPTYPE_UNKNOWN) return RemoveProperty(zKey);
    const int32_t iCode = GetElementPropertyCode(zKey);
    const std::vector<KxmGenericRUHListRelation*> vecRelations = st_MasterRelations(*this, iCode);
    if (vecRelations.empty()) return false;
    std::vector<KxmSmartPtr<KxmElement>> vecSlaves;
    for (KxmGenericRUHListRelation* const pzRelation : vecRelations) vecSlaves.emplace_back(pzRelation->GetSlaveElement());
    NotifyChanged();
    KxmGenericRUHList* const pzList = GetGenericRUHList();
    for (const KxmSmartPtr<KxmElement>& pzSlave : vecSlaves) {
      if (!pzSlave.IsNull()) pzList->RemoveRelation(pzSlave, iCode);
    }
    return true;
  }
  KXU_CATCH_RETHROW("KxmAttribute::OnRemovePropertyForZukInternalUse", kSrc)
}

}  // namespace kfc
