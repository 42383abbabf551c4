#include "kfc_attribute/KfxAttachAttribute.h"

#include "kfc_attribute/KfxBrepCarrier.h"
#include "kfc_attribute/KfxElementKind.h"
#include "kfc_attribute/KfxIsElmDependentAttr.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGenericRUHList.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"

namespace KfxAttachAttribute_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxAttachAttribute";

/// Classes whose elements carry attributes themselves, in test order. Some
/// live in libraries above this one, so they are named, not linked.
constexpr const char* kCarrierClasses[] = {
    "KxmComponent", "KxmAsmInst", "KxmPolygonVolume", "KxmPolygonFace", "KxmMultiPolyline", "KxmMultiPoint",
};

bool st_PassesKindTest(const kfc::KxmElement& zElement) {
  for (const char* acClass : kCarrierClasses) {
    if (kfc::KfxIsKindOfClassNamed(&zElement, acClass)) return true;
  }
  return false;
}

/// The element that receives the relation for a non-dependent attribute:
/// itself, its carrier (null when the carrier link is empty), or "invalid type".
kfc::KxmSmartPtr<kfc::KxmElement> st_TargetByKind(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  if (pzElement.IsNull()) return nullptr;
  const int8_t iCode = static_cast<int8_t>(pzElement->GetElementTypeCode());
  switch (iCode) {
    case 0:
    case 2:
    case 4:
    case 6:
    case 9:
    case 14:
      return pzElement;
    case 3:
    case 5:
    case 7:
    case 8:
      return kfc::KfxGetAttachCarrier(pzElement);
    default:
      if (st_PassesKindTest(*pzElement)) return pzElement;
      throw kfc::KxuRuntimeError("invalid type", kSrc, 142);
  }
}

bool st_IsModelComponent(const kfc::KxmSmartPtr<kfc::KxmElement>& pzTarget) {
  const kfc::KxmSmartPtr<kfc::KxmComponent> pzComp(kfc::KfxDynamicCast<kfc::KxmComponent>(pzTarget.GetPointer()));
  if (pzComp.IsNull()) return false;
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = pzComp->GetModelSession();
  return !pzSession.IsNull() && pzSession->IsModelComponentForKfcInternalUse(pzComp);
}

/// Moves the relation to the front of a list holding more than one.
void st_PutFirstAtElement(kfc::KxmGenericRUHListRelation* pzRel) {
  kfc::KxmGenericRUHListRelationHook* const pzHook = pzRel->GetSlaveHook();
  if (pzHook == nullptr || pzHook->GetSlaveCount() <= 1) return;
  kfc::KxmGenericRUHListRelation* const pzFirst = pzHook->GetFirstSlaveRelation();
  if (pzFirst == pzRel) return;
  // Detach and insert, not a plain move: both steps announce the change.
  pzHook->DetachSlaveRelation(pzRel);
  pzHook->InsertSlaveRelation(pzFirst, pzRel);
}

void st_PutFirstAtAttribute(kfc::KxmGenericRUHListRelation* pzRel) {
  kfc::KxmGenericRUHListRelationHook* const pzHook = pzRel->GetMasterHook();
  if (pzHook == nullptr || pzHook->GetMasterCount() <= 1) return;
  kfc::KxmGenericRUHListRelation* const pzFirst = pzHook->GetFirstMasterRelation();
  if (pzFirst == pzRel) return;
  pzHook->DetachMasterRelation(pzRel);
  pzHook->InsertMasterRelation(pzFirst, pzRel);
}
}  // namespace KfxAttachAttribute_cpp

namespace kfc {

void st_ElementIsAlreadyLinked2Attribute(const KxmSmartPtr<KxmElement>& pzElement,
                                         const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pfLinked) {
  using namespace KfxAttachAttribute_cpp;
  try {
    if (pfLinked == nullptr) throw KxuRuntimeError("pfLinked != NULL", kSrc, 39);
    *pfLinked = 0;
    if (pzElement.IsNull()) return;
    if (pzAttribute.IsNull()) throw KxuRuntimeError("!pzAttribute.IsNull()", kSrc, 46);
    if (pzAttribute->FindConnectingRelation(KFX_REL_ELEM_KEY, pzElement) != nullptr) *pfLinked = 1;
  }
  KXU_CATCH_RETHROW_AT("st_ElementIsAlreadyLinked2Attribute", kSrc, 52)
}

void st_AttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t iCheckLink, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked,
                        bool bFirstAtElement, bool bFirstAtAttribute) {
  using namespace KfxAttachAttribute_cpp;
  try {
    if (pzAttribute.IsNull()) throw KxuRuntimeError("!pzAttribute.IsNull()", kSrc, 75);
    if (pbAttachedElemNotExist != nullptr) *pbAttachedElemNotExist = 0;
    if (pbAttrIsLinked != nullptr) *pbAttrIsLinked = 0;

    int32_t bDependent = 0;
    KfxIsElmDependentAttr(pzAttribute, &bDependent);
    const KxmSmartPtr<KxmElement> pzTarget = bDependent != 0 ? pzElement : st_TargetByKind(pzElement);
    if (pzTarget.IsNull()) {
      if (pbAttachedElemNotExist != nullptr) *pbAttachedElemNotExist = 1;
      return;
    }
    if (st_IsModelComponent(pzTarget)) {
      throw KxuRuntimeError("AX_MODEL_TYPE was originally not supported.", kSrc, 163);
    }
    if (iCheckLink != 0) {
      int32_t bLinked = 0;
      st_ElementIsAlreadyLinked2Attribute(pzTarget, pzAttribute, &bLinked);
      if (bLinked != 0) {
        if (pbAttrIsLinked != nullptr) *pbAttrIsLinked = 1;
        return;
      }
    }
    const int32_t iCode = pzAttribute->PrepareGruhMeaningCodeFromText(KFX_REL_ELEM_KEY);
    KxmGenericRUHListRelation* const pzRel = pzAttribute->AddSlaveGruhPair(pzTarget, iCode, false, false);
    // The object plug-in may refuse the link (elements of different owners): nothing to order then.
    if (pzRel == nullptr) return;
    if (bFirstAtElement) st_PutFirstAtElement(pzRel);
    if (bFirstAtAttribute) st_PutFirstAtAttribute(pzRel);
  }
  KXU_CATCH_RETHROW_AT("st_AttachAttribute", kSrc, 213)
}

void KfxAttachAttribute(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmAttribute> pzAttribute,
                        int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked) {
  using namespace KfxAttachAttribute_cpp;
  try {
    st_AttachAttribute(pzElement, pzAttribute, 1, pbAttachedElemNotExist, pbAttrIsLinked, false, false);
  }
  KXU_CATCH_RETHROW_AT("KfxAttachAttribute", kSrc, 229)
}

void KfxAttachAttribute(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmAttribute> pzAttribute,
                        int32_t iCheckLink, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked) {
  using namespace KfxAttachAttribute_cpp;
  try {
    st_AttachAttribute(pzElement, pzAttribute, iCheckLink, pbAttachedElemNotExist, pbAttrIsLinked, false, false);
  }
  KXU_CATCH_RETHROW_AT("KfxAttachAttribute", kSrc, 245)
}

void KfxAttachFirstAttribute(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmAttribute> pzAttribute,
                             int32_t iCheckLink, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked) {
  using namespace KfxAttachAttribute_cpp;
  try {
    st_AttachAttribute(pzElement, pzAttribute, iCheckLink, pbAttachedElemNotExist, pbAttrIsLinked, false, true);
  }
  KXU_CATCH_RETHROW_AT("KfxAttachFirstAttribute", kSrc, 261)
}

}  // namespace kfc
