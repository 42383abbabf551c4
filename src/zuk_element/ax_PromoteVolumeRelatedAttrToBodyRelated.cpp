// Attributes that described a volume or a body moved up to the new owner when
// a volume becomes a body or a body becomes an assembly instance.
#include "zuk_element/ax_PromoteVolumeRelatedAttrToBodyRelated.h"

#include <string>

#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttrOwner.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/ax_SwitchValue.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_ListEditCalls.h"
#include "zuk_list/ax_RemoveFromList.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_PromoteVolumeRelatedAttrToBodyRelated";
constexpr int kModelAttributeList = 29;
constexpr int kBodyAttributeList = 30;
constexpr int kBodyVolumeList = 14;
constexpr const char* kMaterialKey = "$Material";

/// An ax_calloc array freed on every way out.
template <class T>
struct CallocArray {
  int n = 0;
  T* p = nullptr;
  CallocArray() = default;
  CallocArray(const CallocArray&) = delete;
  CallocArray& operator=(const CallocArray&) = delete;
  ~CallocArray() { ax_free(&p); }
};

/// Every attribute related to the element. Throws "ax_GetElmRelatedAttribute2".
void st_RelatedAttributes(void* pElement, CallocArray<_AX_ATTRIBUTE*>* pzAttrs) {
  if (ax_GetElmRelatedAttribute2(pElement, -1, &pzAttrs->n, &pzAttrs->p) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute2", kSrc, __LINE__);
}

/// Removes the relation, which must be there. Throws "ax_SeparateAttribute", "bFound".
void st_Separate(void* pElement, _AX_ATTRIBUTE* pzAttr) {
  int bFound = 0;
  if (ax_SeparateAttribute(pElement, pzAttr, &bFound) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_SeparateAttribute", kSrc, __LINE__);
  if (!bFound) throw kfc::KxuRuntimeError("bFound", kSrc, __LINE__);
}

/// Relates; related already is fine. Throws "ax_AttachAttribute".
void st_Attach(void* pElement, _AX_ATTRIBUTE* pzAttr) {
  if (ax_AttachAttribute(pElement, pzAttr) > 0) throw kfc::KxuRuntimeErrorWithMsg("ax_AttachAttribute", kSrc, __LINE__);
}
}  // namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp

int ax_PromoteBodyRelatedAttrToAssmRelated(_AX_ASSEMBLY* pzAssembly, _AX_BODY* pzBody) {
  using namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp;
  try {
    if (pzAssembly == nullptr) throw kfc::KxuRuntimeError("pzAssembly != 0", kSrc, __LINE__);
    if (pzBody == nullptr) throw kfc::KxuRuntimeError("pzBody != 0", kSrc, __LINE__);
    CallocArray<_AX_ATTRIBUTE*> zAttrs;
    st_RelatedAttributes(pzBody, &zAttrs);
    for (int i = 0; i < zAttrs.n; ++i) {
      st_Separate(pzBody, zAttrs.p[i]);
      st_Attach(pzAssembly, zAttrs.p[i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_PromoteBodyRelatedAttrToAssmRelated", ax_PromoteVolumeRelatedAttrToBodyRelated_cpp::kSrc)
}

int ax_PromoteVolumeRelatedAttrToBodyRelated(_AX_BODY* pzBody) {
  using namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp;
  try {
    if (pzBody == nullptr) throw kfc::KxuRuntimeError("pzBody != 0", kSrc, __LINE__);
    CallocArray<void*> zVolumes;
    if (ax_GetAllElement(pzBody, kBodyVolumeList, &zVolumes.n, &zVolumes.p) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAllElement", kSrc, __LINE__);
    for (int i = 0; i < zVolumes.n; ++i) {
      if (st_PromoteVolumeRelatedAttrToBodyRelated(static_cast<_AX_VOLUME*>(zVolumes.p[i]), pzBody) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("st_PromoteVolumeRelatedAttrToBodyRelated", kSrc, __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_PromoteVolumeRelatedAttrToBodyRelated", ax_PromoteVolumeRelatedAttrToBodyRelated_cpp::kSrc)
}

int st_PromoteVolumeRelatedAttrToBodyRelated(_AX_VOLUME* pzVolume, _AX_BODY* pzBody) {
  using namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp;
  try {
    if (pzVolume == nullptr) throw kfc::KxuRuntimeError("pzVol != 0", kSrc, __LINE__);
    if (pzBody == nullptr) throw kfc::KxuRuntimeError("pzBody != 0", kSrc, __LINE__);
    CallocArray<_AX_ATTRIBUTE*> zAttrs;
    st_RelatedAttributes(pzVolume, &zAttrs);
    for (int i = 0; i < zAttrs.n; ++i) {
      if (st_PromoteAttributeToBodyRelated(zAttrs.p[i], pzBody) != 0)
        throw kfc::KxuRuntimeErrorWithMsg("st_PromoteAttributeToBodyRelated", kSrc, __LINE__);
    }
    const int iFlags = ax_GetSwitchValue(zuk::VOLUME_PROPERTY_TO_BODY_PROPERTY, nullptr);
    if (ax_PromoteElementPropertyVolumeToBody(pzVolume, pzBody, iFlags) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_PromoteElementPropertyVolumeToBody", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_PromoteVolumeRelatedAttrToBodyRelated", ax_PromoteVolumeRelatedAttrToBodyRelated_cpp::kSrc)
}

int st_PromoteAttributeToBodyRelated(_AX_ATTRIBUTE* pzAttr, _AX_BODY* pzBody) {
  using namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp;
  try {
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrType", kSrc, __LINE__);
    if (iType != kfc::AX_USER_ATTR) return 0;
    if (st_PromoteUserAttributeToBodyRelated(pzAttr, pzBody) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("st_PromoteUserAttributeToBodyRelated", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_PromoteAttributeToBodyRelated", ax_PromoteVolumeRelatedAttrToBodyRelated_cpp::kSrc)
}

int st_PromoteUserAttributeToBodyRelated(_AX_ATTRIBUTE* pzAttr, _AX_BODY* pzBody) {
  using namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp;
  try {
    int eType = 0;
    if (ax_GetAttrType(pzAttr, &eType) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrType", kSrc, __LINE__);
    if (!(eType == kfc::AX_USER_ATTR)) throw kfc::KxuRuntimeError("eType == AX_USER_ATTR", kSrc, __LINE__);
    CallocArray<void*> zElements;
    if (ax_GetAttrRelatedElement(pzAttr, &zElements.n, nullptr, &zElements.p) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrRelatedElement", kSrc, __LINE__);
    for (int i = 0; i < zElements.n; ++i) st_Separate(zElements.p[i], pzAttr);
    st_Attach(pzBody, pzAttr);
    // A user attribute the model holds already must not enter its list twice.
    char eOwnerType = 0;
    if (ax_GetAttrOwner(pzAttr, &eOwnerType, nullptr) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrOwner", kSrc, __LINE__);
    if (static_cast<uint8_t>(eOwnerType) == AX_MODEL_TYPE) return 0;
    int bListIsEmpty = 0;
    if (ax_RemoveFromList(pzAttr, kBodyAttributeList, &bListIsEmpty) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_RemoveFromList", kSrc, __LINE__);
    if (ax_PushBack(pzAttr, ax_GetModel(), kModelAttributeList) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_PushBack", kSrc, __LINE__);
    return 0;
  }
  KXU_CATCH_STATUS("st_PromoteUserAttributeToBodyRelated", ax_PromoteVolumeRelatedAttrToBodyRelated_cpp::kSrc)
}

int ax_PromoteElementPropertyVolumeToBody(_AX_VOLUME* pzVolume, _AX_BODY* pzBody, int32_t iFlags) {
  using namespace ax_PromoteVolumeRelatedAttrToBodyRelated_cpp;
  try {
    if ((iFlags & 1) == 0) return 0;
    const kfc::KxmSmartPtr<kfc::KxmElement> pzYrf3Volume = zuk::KacElementCast::GetElementForProperty(pzVolume, false);
    if (pzYrf3Volume.IsNull()) throw kfc::KxuRuntimeError("! pzYrf3Volume.IsNull()", kSrc, __LINE__);
    kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
    if (ax_GetBodyYrf3CompRep(pzBody, &pzRep) != 0 || pzRep.IsNull())
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetBodyYrf3CompRep", kSrc, __LINE__);
    std::string strMaterial;
    if (!pzYrf3Volume->GetTextProperty(kMaterialKey, &strMaterial)) return 0;
    const kfc::KxmSmartPtr<kfc::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    if (pzComponent.IsNull()) throw kfc::KxuRuntimeError("!pzComponent.IsNull()", kSrc, __LINE__);
    pzComponent->SetTextProperty(kMaterialKey, strMaterial);
    return 0;
  }
  KXU_CATCH_STATUS("ax_PromoteElementPropertyVolumeToBody", ax_PromoteVolumeRelatedAttrToBodyRelated_cpp::kSrc)
}
