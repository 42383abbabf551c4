// Per-element display settings of cameras: colour and transformation entries,
// element and PMI visibility lists and their defaults, on the camera attribute.
#include "kfc_attribute/KxmCamera.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kfc_model/KxmAnnotationWrapper.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace KxmCameraElementSetting_cpp {
using namespace kfc;

constexpr const char* kSrc = "src/kfc_attribute/KxmCamera";
constexpr const char* kColorRelKey = "$ElementColorRel";
constexpr const char* kColorImplKey = "$ElementColorImpl";
constexpr const char* kXformRelKey = "$ElementXformRel";
constexpr const char* kXformImplKey = "$ElementXformImpl";
constexpr const char* kDefaultColorKey = "$DefaultElementColor";
constexpr const char* kElementVisibilityKey = "$ElementVisibility";
constexpr const char* kPmiVisibilityKey = "$PmiVisibility";
constexpr const char* kDefaultElementVisibilityKey = "$DefaultElementVisibility";
constexpr const char* kDefaultPmiVisibilityKey = "$DefaultPmiVisibility";
constexpr int32_t kTransformSize = 16;
// Attribute types that count as product-manufacturing annotations.
constexpr int32_t kPmiAttributeTypes[] = {6, 7, 30001};
constexpr KxmCameraVisibility kVisibilities[] = {KXM_CAMERA_VISIBILITY_AS_IS, KXM_CAMERA_VISIBILITY_VISIBLE,
                                                 KXM_CAMERA_VISIBILITY_INVISIBLE};

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw KxuRuntimeError(acCondition, kSrc, iLine);
}

const char* st_GetVisibilityValue(KxmCameraVisibility eVisibility) {
  switch (eVisibility) {
    case KXM_CAMERA_VISIBILITY_AS_IS:
      return "AsIs";
    case KXM_CAMERA_VISIBILITY_VISIBLE:
      return "Visible";
    case KXM_CAMERA_VISIBILITY_INVISIBLE:
      return "Invisible";
  }
  throw KxuRuntimeError("Invalid eVisibility", kSrc, __LINE__);
}

KxmPropertyKey st_IndexedKey(const char* acBase, uint32_t iIndex) {
  return KfxJoinPropertyPath(acBase, std::to_string(iIndex));
}

bool st_Has(const KxmAttribute& zCamera, const KxmPropertyKey& zKey) {
  return !(zCamera.OnGetPropertyTypeForZukInternalUse(zKey) == KXM_PROPTYPE_UNKNOWN);
}

/// PMI: annotation attributes, annotation wrappers, and imported elements that
/// stand for one; an unresolved reference counts only when bAcceptUnresolved.
bool st_IsAllowedAsPmi(const KxmSmartPtr<KxmElement>& pzElement, bool bAcceptUnresolved) {
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    if (const KxmAttribute* pzAttr = KfxDynamicCast<KxmAttribute>(pzElement.GetPointer())) {
      return std::ranges::find(kPmiAttributeTypes, pzAttr->GetAttributeType()) != std::end(kPmiAttributeTypes);
    }
    if (KfxDynamicCast<KxmAnnotationWrapper>(pzElement.GetPointer()) != nullptr) return true;
    const KxmImportedElementBase* const pzImported = KfxDynamicCast<KxmImportedElementBase>(pzElement.GetPointer());
    if (pzImported == nullptr) return false;
    const KxmSmartPtr<KxmElementAlias> pzAlias = pzImported->GetReferredElementAlias();
    if (pzAlias.IsNull()) return bAcceptUnresolved && pzImported->GetReferredElementAliasPath().IsValid();
    std::vector<KxmSmartPtr<KxmElement>> vecResolved;
    pzAlias->Resolve(&vecResolved);
    for (const KxmSmartPtr<KxmElement>& pzElemRef2 : vecResolved) {
      if (pzElemRef2.IsNull()) continue;
      const bool bImported = KfxDynamicCast<KxmImportedElementBase>(pzElemRef2.GetPointer()) != nullptr;
      st_Check(!bImported, "pzElemRef2.IsNull()", __LINE__);
      if (st_IsAllowedAsPmi(pzElemRef2, bAcceptUnresolved)) return true;
    }
    return false;
  }
  KXU_CATCH_RETHROW("st_IsAllowedAsPmi", kSrc)
}

// ---- indexed entries ---------------------------------------------------------------------

/// The lowest entry index whose value key is missing, found by doubling and
/// bisection: with dense numbering, the number of entries.
uint32_t st_GetMinNotUsedPropertyArryIndex(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acImpl) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    if (!st_Has(*pzCamera, st_IndexedKey(acImpl, 0))) return 0;
    uint32_t iHigh = 1;
    while (st_Has(*pzCamera, st_IndexedKey(acImpl, iHigh))) {
      if (iHigh > UINT32_MAX / 2) throw KxuRuntimeError("Fail to find index for property key.", kSrc, __LINE__);
      iHigh *= 2;
    }
    uint32_t iLow = 0;
    while (iHigh - iLow > 1) {
      const uint32_t iMid = iLow + (iHigh - iLow) / 2;
      if (st_Has(*pzCamera, st_IndexedKey(acImpl, iMid))) {
        iLow = iMid;
      } else {
        iHigh = iMid;
      }
    }
    return iHigh;
  }
  KXU_CATCH_RETHROW("st_GetMinNotUsedPropertyArryIndex", kSrc)
}

/// Adds a new entry for the element; the value is written by the caller's step.
template <class WriteValue>
void st_SetCameraElementProperty(const KxmSmartPtr<KxmAttribute>& pzCamera, const KxmSmartPtr<KxmElement>& pzElem,
                                 const char* acRel, const char* acImpl, WriteValue writeValue) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(!pzElem.IsNull(), "!pzElem.IsNull()", __LINE__);
    const uint32_t i = st_GetMinNotUsedPropertyArryIndex(pzCamera, acImpl);
    pzCamera->InsertElementProperty(st_IndexedKey(acRel, i), pzElem);
    writeValue(st_IndexedKey(acImpl, i));
  }
  KXU_CATCH_RETHROW("st_SetCameraElementProperty", kSrc)
}

/// One entry's elements (imported elements resolved) and its value key.
struct st_Entry {
  KxmPropertyKey zImplKey;
  std::vector<KxmSmartPtr<KxmElement>> vecElements;
};

/// Every entry with elements; "Lack of essential prpoerty." for one without value.
std::vector<st_Entry> st_ReadEntries(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acRel, const char* acImpl,
                                     int32_t* pnTotal) {
  const uint32_t n = st_GetMinNotUsedPropertyArryIndex(pzCamera, acImpl);
  std::vector<st_Entry> vecEntries;
  int64_t nTotal = 0;
  for (uint32_t i = 0; i < n; ++i) {
    st_Entry zEntry{st_IndexedKey(acImpl, i), {}};
    pzCamera->GetElementPropertyAsElement(st_IndexedKey(acRel, i), nullptr, &zEntry.vecElements);
    if (zEntry.vecElements.empty()) continue;
    nTotal += static_cast<int64_t>(zEntry.vecElements.size());
    vecEntries.push_back(std::move(zEntry));
  }
  st_Check(nTotal <= INT32_MAX, "nTotal <= INT32_MAX", __LINE__);
  for (const st_Entry& zEntry : vecEntries) {
    st_Check(st_Has(*pzCamera, zEntry.zImplKey), "Lack of essential prpoerty.", __LINE__);
  }
  *pnTotal = static_cast<int32_t>(nTotal);
  return vecEntries;
}

/// The stored value is the bool false for an entry without value.
bool st_IsNoValue(const KxmAttribute& zCamera, const KxmPropertyKey& zImplKey) {
  return zCamera.OnGetPropertyTypeForZukInternalUse(zImplKey).GetMajorType() == KXM_PROPTYPE_BOOL;
}

void st_RemoveCameraElementProperty(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acRel, const char* acImpl) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    const uint32_t n = st_GetMinNotUsedPropertyArryIndex(pzCamera, acImpl);
    for (uint32_t i = 0; i < n; ++i) pzCamera->OnRemovePropertyForZukInternalUse(st_IndexedKey(acRel, i));
    for (uint32_t i = 0; i < n; ++i) pzCamera->OnRemovePropertyForZukInternalUse(st_IndexedKey(acImpl, i));
  }
  KXU_CATCH_RETHROW("st_RemoveCameraElementProperty", kSrc)
}

// ---- visibility lists -----------------------------------------------------------------------

void st_SetCameraElementVisibility(const KxmSmartPtr<KxmAttribute>& pzCamera, const KxmSmartPtr<KxmElement>& pzElem,
                                   const char* acBase, KxmCameraVisibility eVisibility) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(!pzElem.IsNull(), "!pzElem.IsNull()", __LINE__);
    pzCamera->InsertElementProperty(KfxJoinPropertyPath(acBase, st_GetVisibilityValue(eVisibility)), pzElem);
  }
  KXU_CATCH_RETHROW("st_SetCameraElementVisibility", kSrc)
}

/// The elements the camera's lists may hold for the element: itself when the
/// camera relates to it directly, else the imported elements bound to its alias.
std::vector<KxmSmartPtr<KxmElement>> st_ListedForms(const KxmSmartPtr<KxmAttribute>& pzCamera,
                                                    const KxmSmartPtr<KxmElement>& pzElem) {
  if (!pzElem->GetObjectPlugin()->OnUseElementReference(pzCamera, pzElem)) return {pzElem};
  KxmSmartPtr<KxmElementAlias> pzAlias;
  pzElem->GetAliasRUH().GetPairElement(pzAlias);
  if (pzAlias.IsNull()) return {};
  std::vector<KxmSmartPtr<KxmElement>> vecForms;
  for (const KxmSmartPtr<KxmImportedElementBase>& pzImported : pzAlias->GetAllReferringElement()) {
    vecForms.emplace_back(pzImported);
  }
  return vecForms;
}

KxmCameraVisibility st_GetCameraElementVisibility(const KxmSmartPtr<KxmAttribute>& pzCamera,
                                                  const KxmSmartPtr<KxmElement>& pzElem, const char* acBase,
                                                  bool* pbFound) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(!pzElem.IsNull(), "!pzElem.IsNull()", __LINE__);
    st_Check(pbFound != nullptr, "pbFound != NULL", __LINE__);
    *pbFound = false;
    for (const KxmSmartPtr<KxmElement>& pzForm : st_ListedForms(pzCamera, pzElem)) {
      for (const KxmCameraVisibility eVisibility : kVisibilities) {
        const KxmPropertyKey zKey = KfxJoinPropertyPath(acBase, st_GetVisibilityValue(eVisibility));
        if (pzCamera->FindConnectingRelation(zKey.c_str(), pzForm) == nullptr) continue;
        *pbFound = true;
        return eVisibility;
      }
    }
    return KXM_CAMERA_VISIBILITY_AS_IS;
  }
  KXU_CATCH_RETHROW("st_GetCameraElementVisibility", kSrc)
}

void st_RemoveCameraElementVisibility(const KxmSmartPtr<KxmAttribute>& pzCamera, const KxmSmartPtr<KxmElement>& pzElem,
                                      const char* acBase) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(!pzElem.IsNull(), "!pzElem.IsNull()", __LINE__);
    for (const KxmSmartPtr<KxmElement>& pzForm : st_ListedForms(pzCamera, pzElem)) {
      for (const KxmCameraVisibility eVisibility : kVisibilities) {
        const KxmPropertyKey zKey = KfxJoinPropertyPath(acBase, st_GetVisibilityValue(eVisibility));
        pzCamera->RemoveSlaveGruhPair(pzForm, pzCamera->PrepareGruhMeaningCodeFromText(zKey.c_str()));
      }
    }
  }
  KXU_CATCH_RETHROW("st_RemoveCameraElementVisibility", kSrc)
}

void st_GetCameraVisibilitySpecifiedElement(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acBase,
                                            KxmCameraVisibility eVisibility, int32_t* pnElement,
                                            KxmElement*** pppzElement) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(pnElement != nullptr, "pnElement != NULL", __LINE__);
    *pnElement = 0;
    if (pppzElement != nullptr) *pppzElement = nullptr;
    std::vector<KxmGenericRUHListRelation*> vecRelations;
    const KxmPropertyKey zKey = KfxJoinPropertyPath(acBase, st_GetVisibilityValue(eVisibility));
    if (!pzCamera->GetElementProperty(zKey, nullptr, &vecRelations)) return;
    *pnElement = static_cast<int32_t>(vecRelations.size());
    if (pppzElement == nullptr) return;
    auto** const ppzArray = static_cast<KxmElement**>(KfxCallocMemory(vecRelations.size(), sizeof(KxmElement*)));
    for (size_t i = 0; i < vecRelations.size(); ++i) ppzArray[i] = vecRelations[i]->GetSlaveElement();
    *pppzElement = ppzArray;
  }
  KXU_CATCH_RETHROW("st_GetCameraVisibilitySpecifiedElement", kSrc)
}

void st_SetCameraDefaultElementVisibility(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acKey,
                                          KxmCameraVisibility eVisibility) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    pzCamera->SetTextProperty(acKey, st_GetVisibilityValue(eVisibility));
  }
  KXU_CATCH_RETHROW("st_SetCameraDefaultElementVisibility", kSrc)
}

void st_GetCameraDefaultElementVisibility(const KxmSmartPtr<KxmAttribute>& pzCamera, const char* acKey,
                                          KxmCameraVisibility* peVisibility) {
  try {
    st_Check(!pzCamera.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(peVisibility != nullptr, "peVisibility != NULL", __LINE__);
    std::string strText;
    if (!pzCamera->GetTextProperty(acKey, &strText)) {
      *peVisibility = KXM_CAMERA_VISIBILITY_AS_IS;
      return;
    }
    for (const KxmCameraVisibility eVisibility : kVisibilities) {
      if (strText == st_GetVisibilityValue(eVisibility)) *peVisibility = eVisibility;
    }
  }
  KXU_CATCH_RETHROW("st_GetCameraDefaultElementVisibility", kSrc)
}
}  // namespace KxmCameraElementSetting_cpp

namespace kfc {

// ---- colours and transformations ----------------------------------------------------------

void KxmCameraBase::SetElementColor(const KxmSmartPtr<KxmElement>& pzElement, const KxmMaterialColor* pzColor) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    st_Check(!st_IsAllowedAsPmi(pzElement, false), "!st_IsAllowedAsPmi(pzElement, false)", __LINE__);
    st_SetCameraElementProperty(m_pzAttribute, pzElement, kColorRelKey, kColorImplKey,
                                [&](const KxmPropertyKey& zImplKey) {
                                  if (pzColor == nullptr) {
                                    m_pzAttribute->SetBoolProperty(zImplKey, false);
                                  } else {
                                    m_pzAttribute->SetMaterialColorProperty(zImplKey, pzColor);
                                  }
                                });
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetElementColor", kSrc)
}

void KxmCameraBase::SetElementTransform(const KxmSmartPtr<KxmElement>& pzElement, const double adTransform[16]) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    st_Check(adTransform != nullptr, "adTransform != NULL", __LINE__);
    st_Check(pzElement->IsKindOf(KxmOccurrence::StaticRuntimeClass()),
             "pzElement->IsKindOf(KXM_RUNTIME_CLASS(KxmOccurrence))", __LINE__);
    st_SetCameraElementProperty(
        m_pzAttribute, pzElement, kXformRelKey, kXformImplKey,
        [&](const KxmPropertyKey& zImplKey) { m_pzAttribute->SetTransformationProperty(zImplKey, adTransform); });
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetElementTransform", kSrc)
}

void KxmCameraBase::GetAllElementColor(int32_t* piNumElement, const KxmMaterialColor*** pppzColor,
                                       KxmElement*** pppzElement) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(piNumElement != nullptr, "NULL != piNumElement", __LINE__);
    *piNumElement = 0;
    int32_t nTotal = 0;
    const std::vector<st_Entry> vecEntries = st_ReadEntries(m_pzAttribute, kColorRelKey, kColorImplKey, &nTotal);
    KxuAutoPtr<const KxmMaterialColor*> zColors(static_cast<const KxmMaterialColor**>(
        KfxCallocMemory(static_cast<uint64_t>(nTotal), sizeof(KxmMaterialColor*))));
    KxuAutoPtr<KxmElement*> zElements(
        static_cast<KxmElement**>(KfxCallocMemory(static_cast<uint64_t>(nTotal), sizeof(KxmElement*))));
    const KxmMaterialColor** const ppzColors = zColors.Get();
    KxmElement** const ppzElements = zElements.Get();
    int32_t iRow = 0;
    for (const st_Entry& zEntry : vecEntries) {
      const KxmMaterialColor* pzColor = nullptr;
      if (!st_IsNoValue(*m_pzAttribute, zEntry.zImplKey))
        m_pzAttribute->GetMaterialColorProperty(zEntry.zImplKey, &pzColor);
      for (const KxmSmartPtr<KxmElement>& pzElement : zEntry.vecElements) {
        ppzColors[iRow] = pzColor;
        ppzElements[iRow] = pzElement.GetPointer();
        ++iRow;
      }
    }
    *piNumElement = nTotal;
    if (pppzColor != nullptr) *pppzColor = zColors.Release();
    if (pppzElement != nullptr) *pppzElement = zElements.Release();
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetAllElementColor", kSrc)
}

void KxmCameraBase::GetAllElementTransform(int32_t* piNumElement, double** ppdTransform,
                                           KxmElement*** pppzElement) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(piNumElement != nullptr, "NULL != piNumElement", __LINE__);
    *piNumElement = 0;
    int32_t nTotal = 0;
    const std::vector<st_Entry> vecEntries = st_ReadEntries(m_pzAttribute, kXformRelKey, kXformImplKey, &nTotal);
    KxuAutoPtr<double> zTransforms(
        static_cast<double*>(KfxCallocMemory(static_cast<uint64_t>(nTotal), kTransformSize * sizeof(double))));
    KxuAutoPtr<KxmElement*> zElements(
        static_cast<KxmElement**>(KfxCallocMemory(static_cast<uint64_t>(nTotal), sizeof(KxmElement*))));
    double* const pdTransforms = zTransforms.Get();
    KxmElement** const ppzElements = zElements.Get();
    int32_t iRow = 0;
    for (const st_Entry& zEntry : vecEntries) {
      // An entry without a value (never written by SetElementTransform) gives rows of zeros.
      double adTransform[kTransformSize] = {};
      if (!st_IsNoValue(*m_pzAttribute, zEntry.zImplKey)) {
        m_pzAttribute->GetTransformationProperty(zEntry.zImplKey, adTransform);
      }
      for (const KxmSmartPtr<KxmElement>& pzElement : zEntry.vecElements) {
        std::copy(adTransform, adTransform + kTransformSize, pdTransforms + static_cast<size_t>(iRow) * kTransformSize);
        ppzElements[iRow] = pzElement.GetPointer();
        ++iRow;
      }
    }
    *piNumElement = nTotal;
    if (ppdTransform != nullptr && nTotal != 0) *ppdTransform = zTransforms.Release();
    if (pppzElement != nullptr) *pppzElement = zElements.Release();
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetAllElementTransform", kSrc)
}

void KxmCameraBase::RemoveAllElementColor() {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_RemoveCameraElementProperty(m_pzAttribute, kColorRelKey, kColorImplKey);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::RemoveAllElementColor", kSrc)
}

void KxmCameraBase::RemoveAllElementTransform() {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_RemoveCameraElementProperty(m_pzAttribute, kXformRelKey, kXformImplKey);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::RemoveAllElementTransform", kSrc)
}

void KxmCameraBase::SetDefaultElementColor(const KxmMaterialColor* pzColor) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!pzCamera.IsNull()", __LINE__);
    if (pzColor != nullptr) {
      m_pzAttribute->SetMaterialColorProperty(kDefaultColorKey, pzColor);
      return;
    }
    if (!st_Has(*m_pzAttribute, kDefaultColorKey)) return;
    if (!m_pzAttribute->OnRemovePropertyForZukInternalUse(kDefaultColorKey)) {
      throw KxuRuntimeError("Fail to remove element color property.", kSrc, __LINE__);
    }
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetDefaultElementColor", kSrc)
}

void KxmCameraBase::GetDefaultElementColor(const KxmMaterialColor** ppzColor) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!pzCamera.IsNull()", __LINE__);
    st_Check(ppzColor != nullptr, "ppzColor != NULL", __LINE__);
    *ppzColor = nullptr;
    m_pzAttribute->GetMaterialColorProperty(kDefaultColorKey, ppzColor);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetDefaultElementColor", kSrc)
}

// ---- visibility -------------------------------------------------------------------------------

void KxmCameraBase::SetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, KxmCameraVisibility eVisibility) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    st_Check(!st_IsAllowedAsPmi(pzElement, false), "!st_IsAllowedAsPmi( pzElement, false )", __LINE__);
    st_SetCameraElementVisibility(m_pzAttribute, pzElement, kElementVisibilityKey, eVisibility);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetElementVisibility", kSrc)
}

KxmCameraVisibility KxmCameraBase::GetElementVisibility(const KxmSmartPtr<KxmElement>& pzElement, bool* pbFound) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    st_Check(!st_IsAllowedAsPmi(pzElement, false), "!st_IsAllowedAsPmi( pzElement, false )", __LINE__);
    return st_GetCameraElementVisibility(m_pzAttribute, pzElement, kElementVisibilityKey, pbFound);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetElementVisibility", kSrc)
}

void KxmCameraBase::RemoveElementVisibility(const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzElement.IsNull(), "!pzElement.IsNull()", __LINE__);
    st_RemoveCameraElementVisibility(m_pzAttribute, pzElement, kElementVisibilityKey);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::RemoveElementVisibility", kSrc)
}

void KxmCameraBase::GetVisibilitySpecifiedElement(KxmCameraVisibility eVisibility, int32_t* pnElement,
                                                  KxmElement*** pppzElement) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_GetCameraVisibilitySpecifiedElement(m_pzAttribute, kElementVisibilityKey, eVisibility, pnElement, pppzElement);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetVisibilitySpecifiedElement", kSrc)
}

void KxmCameraBase::SetDefaultElementVisibility(KxmCameraVisibility eVisibility) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_SetCameraDefaultElementVisibility(m_pzAttribute, kDefaultElementVisibilityKey, eVisibility);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetDefaultElementVisibility", kSrc)
}

void KxmCameraBase::GetDefaultElementVisibility(KxmCameraVisibility* peVisibility) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_GetCameraDefaultElementVisibility(m_pzAttribute, kDefaultElementVisibilityKey, peVisibility);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetDefaultElementVisibility", kSrc)
}

void KxmCameraBase::SetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, KxmCameraVisibility eVisibility) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzPmi.IsNull(), "!pzPmi.IsNull()", __LINE__);
    st_Check(st_IsAllowedAsPmi(pzPmi, true), "st_IsAllowedAsPmi( pzPmi, true)", __LINE__);
    st_SetCameraElementVisibility(m_pzAttribute, pzPmi, kPmiVisibilityKey, eVisibility);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetPmiVisibility", kSrc)
}

KxmCameraVisibility KxmCameraBase::GetPmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi, bool* pbFound) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzPmi.IsNull(), "!pzPmi.IsNull()", __LINE__);
    st_Check(st_IsAllowedAsPmi(pzPmi, true), "st_IsAllowedAsPmi( pzPmi, true)", __LINE__);
    return st_GetCameraElementVisibility(m_pzAttribute, pzPmi, kPmiVisibilityKey, pbFound);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetPmiVisibility", kSrc)
}

void KxmCameraBase::RemovePmiVisibility(const KxmSmartPtr<KxmElement>& pzPmi) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_Check(!pzPmi.IsNull(), "!pzPmi.IsNull()", __LINE__);
    st_RemoveCameraElementVisibility(m_pzAttribute, pzPmi, kPmiVisibilityKey);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::RemovePmiVisibility", kSrc)
}

void KxmCameraBase::GetVisibilitySpecifiedPmi(KxmCameraVisibility eVisibility, int32_t* pnElement,
                                              KxmElement*** pppzElement) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_GetCameraVisibilitySpecifiedElement(m_pzAttribute, kPmiVisibilityKey, eVisibility, pnElement, pppzElement);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetVisibilitySpecifiedPmi", kSrc)
}

void KxmCameraBase::SetDefaultPmiVisibility(KxmCameraVisibility eVisibility) {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_SetCameraDefaultElementVisibility(m_pzAttribute, kDefaultPmiVisibilityKey, eVisibility);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetDefaultPmiVisibility", kSrc)
}

void KxmCameraBase::GetDefaultPmiVisibility(KxmCameraVisibility* peVisibility) const {
  using namespace KxmCameraElementSetting_cpp;
  try {
    st_GetCameraDefaultElementVisibility(m_pzAttribute, kDefaultPmiVisibilityKey, peVisibility);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetDefaultPmiVisibility", kSrc)
}

}  // namespace kfc
