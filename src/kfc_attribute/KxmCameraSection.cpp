// Cameras cut the model open: clipping planes, section settings, the hatching
// elements of cut faces and the layer filter, all kept on the camera attribute.
#include "kfc_attribute/KxmCamera.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmPropertyKey.h"
#include "kfc_utility/KxuException.h"

namespace KxmCameraSection_cpp {
using namespace kfc;

constexpr const char* kSrc = "src/kfc_attribute/KxmCamera";
constexpr const char* kClippingPlaneKey = "$ClippingPlane";
constexpr const char* kSectionRelationTypeKey = "$SectionRelationType";
constexpr const char* kRelatedHatchingKey = "$RelatedHatching";
constexpr const char* kLayerFilterKey = "$LayerFilter";

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw KxuRuntimeError(acCondition, kSrc, iLine);
}

/// Plane 0 has no index of its own; plane i >= 1 is "$ClippingPlane/i".
KxmPropertyKey st_PlanePrefix(int32_t iIndex) {
  if (iIndex == 0) return kClippingPlaneKey;
  return KfxJoinPropertyPath(kClippingPlaneKey, std::to_string(iIndex));
}
KxmPropertyKey st_PlaneKey(int32_t iIndex, const char* acPart) {
  return KfxJoinPropertyPath(st_PlanePrefix(iIndex), acPart);
}
KxmPropertyKey st_PlaneCountKey() { return KfxJoinPropertyPath(kClippingPlaneKey, "Num"); }

bool st_Has(const KxmAttribute& zCamera, const KxmPropertyKey& zKey) {
  return !(zCamera.OnGetPropertyTypeForZukInternalUse(zKey) == KXM_PROPTYPE_UNKNOWN);
}
}  // namespace KxmCameraSection_cpp

namespace kfc {

// ---- clipping planes ------------------------------------------------------------------

void KxmCameraBase::SetClippingPlaneAt(int32_t iIndex, const double adOrigin[3], const double adUVec[3],
                                       const double adVVec[3]) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(iIndex >= 0, "iIndex >= 0", __LINE__);
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(adOrigin != nullptr, "adOrigin != NULL", __LINE__);
    st_Check(adUVec != nullptr, "adUVec != NULL", __LINE__);
    st_Check(adVVec != nullptr, "adVVec != NULL", __LINE__);
    m_pzAttribute->SetFloatingPoint3Property(st_PlaneKey(iIndex, "Origin"), adOrigin, KXM_PROPTYPE_3D_COORD);
    m_pzAttribute->SetFloatingPoint3Property(st_PlaneKey(iIndex, "UVec"), adUVec, KXM_PROPTYPE_3D_VECTOR);
    m_pzAttribute->SetFloatingPoint3Property(st_PlaneKey(iIndex, "VVec"), adVVec, KXM_PROPTYPE_3D_VECTOR);
    // Read after writing: plane 0 alone is counted as one without a count key.
    if (iIndex >= GetClippingPlaneNum()) m_pzAttribute->SetIntegerProperty(st_PlaneCountKey(), iIndex + 1);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetClippingPlaneAt", kSrc)
}

void KxmCameraBase::SetClippingPlane(const double adOrigin[3], const double adUVec[3], const double adVVec[3]) {
  using namespace KxmCameraSection_cpp;
  try {
    SetClippingPlaneAt(0, adOrigin, adUVec, adVVec);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetClippingPlane", kSrc)
}

bool KxmCameraBase::GetClippingPlaneAt(int32_t iIndex, double adOrigin[3], double adUVec[3], double adVVec[3]) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(iIndex >= 0, "iIndex >= 0", __LINE__);
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    double adO[3] = {};
    double adU[3] = {};
    double adV[3] = {};
    if (!m_pzAttribute->GetFloatingPoint3Property(st_PlaneKey(iIndex, "Origin"), adO)) return false;
    if (adOrigin != nullptr) std::copy(adO, adO + 3, adOrigin);
    const bool bFound = m_pzAttribute->GetFloatingPoint3Property(st_PlaneKey(iIndex, "UVec"), adU) &&
                        m_pzAttribute->GetFloatingPoint3Property(st_PlaneKey(iIndex, "VVec"), adV);
    st_Check(bFound, "bFound", __LINE__);
    if (adUVec != nullptr) std::copy(adU, adU + 3, adUVec);
    if (adVVec != nullptr) std::copy(adV, adV + 3, adVVec);
    return true;
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetClippingPlaneAt", kSrc)
}

bool KxmCameraBase::GetClippingPlane(double adOrigin[3], double adUVec[3], double adVVec[3]) const {
  using namespace KxmCameraSection_cpp;
  try {
    return GetClippingPlaneAt(0, adOrigin, adUVec, adVVec);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetClippingPlane", kSrc)
}

int32_t KxmCameraBase::GetClippingPlaneNum() const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    int32_t nPlane = 0;
    if (m_pzAttribute->GetIntegerProperty(st_PlaneCountKey(), &nPlane)) return nPlane;
    return st_Has(*m_pzAttribute, st_PlaneKey(0, "Origin")) ? 1 : 0;
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetClippingPlaneNum", kSrc)
}

void KxmCameraBase::RemoveClippingPlane() {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    const int32_t nPlane = GetClippingPlaneNum();
    for (int32_t i = 0; i < nPlane; ++i) {
      for (const char* acPart : {"Origin", "UVec", "VVec"}) {
        m_pzAttribute->OnRemovePropertyForZukInternalUse(st_PlaneKey(i, acPart));
      }
    }
    m_pzAttribute->OnRemovePropertyForZukInternalUse(st_PlaneCountKey());
  }
  KXU_CATCH_RETHROW("KxmCameraBase::RemoveClippingPlane", kSrc)
}

// ---- sections -----------------------------------------------------------------------------

void KxmCameraBase::SetSectionType(int32_t eType) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetIntegerProperty("$SectionType", eType);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetSectionType", kSrc)
}

bool KxmCameraBase::GetSectionType(int32_t* peType) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(peType != nullptr, "peType != NULL", __LINE__);
    return m_pzAttribute->GetIntegerProperty("$SectionType", peType);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetSectionType", kSrc)
}

void KxmCameraBase::SetSectionRelationType(int32_t iIndex, int32_t eType) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetIntegerProperty(KfxJoinPropertyPath(kSectionRelationTypeKey, std::to_string(iIndex)), eType);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetSectionRelationType", kSrc)
}

bool KxmCameraBase::GetSectionRelationType(int32_t iIndex, int32_t* peType) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(peType != nullptr, "peType != NULL", __LINE__);
    return m_pzAttribute->GetIntegerProperty(KfxJoinPropertyPath(kSectionRelationTypeKey, std::to_string(iIndex)),
                                             peType);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetSectionRelationType", kSrc)
}

void KxmCameraBase::SetSectionCapExistence(bool bCapExistence) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetBoolProperty("$SectionCapExistence", bCapExistence);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetSectionCapExistence", kSrc)
}

bool KxmCameraBase::GetSectionCapExistence(bool* pbCapExistence) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(pbCapExistence != nullptr, "pbCapExistence != NULL", __LINE__);
    return m_pzAttribute->GetBoolProperty("$SectionCapExistence", pbCapExistence);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetSectionCapExistence", kSrc)
}

void KxmCameraBase::SetSectionCurveExistence(bool bCurveExistence) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetBoolProperty("$SectionCurveExistence", bCurveExistence);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetSectionCurveExistence", kSrc)
}

bool KxmCameraBase::GetSectionCurveExistence(bool* pbCurveExistence) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(pbCurveExistence != nullptr, "pbCurveExistence != NULL", __LINE__);
    return m_pzAttribute->GetBoolProperty("$SectionCurveExistence", pbCurveExistence);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetSectionCurveExistence", kSrc)
}

void KxmCameraBase::SetSectionCapColor(const KxmMaterialColor* pzColor) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetMaterialColorProperty("$SectionCapColor", pzColor);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetSectionCapColor", kSrc)
}

bool KxmCameraBase::GetSectionCapColor(const KxmMaterialColor** ppzColor) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(ppzColor != nullptr, "ppzColor != NULL", __LINE__);
    return m_pzAttribute->GetMaterialColorProperty("$SectionCapColor", ppzColor);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetSectionCapColor", kSrc)
}

void KxmCameraBase::SetSectionCurveColor(const KxmMaterialColor* pzColor) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->SetMaterialColorProperty("$SectionCurveColor", pzColor);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetSectionCurveColor", kSrc)
}

bool KxmCameraBase::GetSectionCurveColor(const KxmMaterialColor** ppzColor) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(ppzColor != nullptr, "ppzColor != NULL", __LINE__);
    return m_pzAttribute->GetMaterialColorProperty("$SectionCurveColor", ppzColor);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetSectionCurveColor", kSrc)
}

// ---- hatching -------------------------------------------------------------------------------

void KxmCameraBase::SetHatching(const std::vector<KxmSmartPtr<KxmElement>>& vecHatching) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    m_pzAttribute->OnRemovePropertyForZukInternalUse(kRelatedHatchingKey);
    for (const KxmSmartPtr<KxmElement>& pzElement : vecHatching) {
      m_pzAttribute->InsertElementProperty(kRelatedHatchingKey, pzElement);
    }
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetHatching", kSrc)
}

void KxmCameraBase::GetHatching(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(pvecHatching != nullptr, "pvecHatching != NULL", __LINE__);
    std::vector<KxmSmartPtr<KxmElement>> vecElements;
    m_pzAttribute->GetElementPropertyAsElement(kRelatedHatchingKey, nullptr, &vecElements);
    *pvecHatching = std::move(vecElements);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetHatching", kSrc)
}

void KxmCameraBase::GetHatchingAsElementOrImportedElement(std::vector<KxmSmartPtr<KxmElement>>* pvecHatching) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    st_Check(pvecHatching != nullptr, "pvecHatching != NULL", __LINE__);
    pvecHatching->clear();
    std::vector<KxmGenericRUHListRelation*> vecRelations;
    m_pzAttribute->GetElementProperty(kRelatedHatchingKey, nullptr, &vecRelations);
    for (KxmGenericRUHListRelation* const pzRelation : vecRelations) {
      KxmElement* const pzElement = pzRelation->GetSlaveElement();
      if (pzElement != nullptr) pvecHatching->emplace_back(pzElement);
    }
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetHatchingAsElementOrImportedElement", kSrc)
}

// ---- layer filter -------------------------------------------------------------------------

void KxmCameraBase::SetLayerFilter(const KxmSmartPtr<KxmAttribute>& pzFilter) {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    if (!pzFilter.IsNull()) {
      st_Check(m_pzAttribute->GetElementOwner() == pzFilter->GetElementOwner(),
               "m_pzAttribute->GetElementOwner() == pzFilter->GetElementOwner()", __LINE__);
    }
    if (GetLayerFilter(nullptr)) m_pzAttribute->OnRemovePropertyForZukInternalUse(kLayerFilterKey);
    if (!pzFilter.IsNull()) m_pzAttribute->InsertElementProperty(kLayerFilterKey, pzFilter);
  }
  KXU_CATCH_RETHROW("KxmCameraBase::SetLayerFilter", kSrc)
}

bool KxmCameraBase::GetLayerFilter(KxmSmartPtr<KxmAttribute>* ppzFilter) const {
  using namespace KxmCameraSection_cpp;
  try {
    st_Check(!m_pzAttribute.IsNull(), "!m_pzAttribute.IsNull()", __LINE__);
    int32_t nFilter = 0;
    std::vector<KxmSmartPtr<KxmElement>> vecFilters;
    m_pzAttribute->GetElementPropertyAsElement(kLayerFilterKey, &nFilter, &vecFilters);
    if (nFilter == 0) {
      if (ppzFilter != nullptr) *ppzFilter = nullptr;
      return false;
    }
    st_Check(nFilter == 1, "nFilter == 1", __LINE__);
    if (ppzFilter != nullptr) {
      KxmElement* const pzMember = vecFilters.front().GetPointer();
      const KxmSmartPtr<KxmAttribute> pzAttr(pzMember == nullptr ? nullptr : KfxDynamicCast<KxmAttribute>(pzMember));
      st_Check(!pzAttr.IsNull(), "!pzAttr.IsNull()", __LINE__);
      *ppzFilter = pzAttr;
    }
    return true;
  }
  KXU_CATCH_RETHROW("KxmCameraBase::GetLayerFilter", kSrc)
}

}  // namespace kfc
