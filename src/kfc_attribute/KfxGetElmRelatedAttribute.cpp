#include "kfc_attribute/KfxGetElmRelatedAttribute.h"

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"

namespace KfxGetElmRelatedAttribute_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxGetElmRelatedAttribute";

kfc::KxmSmartPtr<kfc::KxmComponent> st_AsModelComponent(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  kfc::KxmSmartPtr<kfc::KxmComponent> pzComp(kfc::KfxDynamicCast<kfc::KxmComponent>(pzElement.GetPointer()));
  if (pzComp.IsNull()) return nullptr;
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = pzComp->GetModelSession();
  if (pzSession.IsNull() || !pzSession->IsModelComponentForKfcInternalUse(pzComp)) return nullptr;
  return pzComp;
}
}  // namespace KfxGetElmRelatedAttribute_cpp

namespace kfc {

void KfxGetElmRelatedAttribute(KxmSmartPtr<KxmElement> pzElement, int32_t iType,
                               std::vector<KxmSmartPtr<KxmAttribute>>* pzAttributeArray) {
  using namespace KfxGetElmRelatedAttribute_cpp;
  if (pzElement.IsNull()) throw KxuRuntimeError("!pzElement.IsNull()", kSrc, 22);
  if (pzAttributeArray == nullptr) throw KxuRuntimeError("pzAttributeArray != NULL", kSrc, 23);
  const int32_t iCode = pzElement->PrepareGruhMeaningCodeFromText(KFX_REL_ELEM_KEY);

  const KxmSmartPtr<KxmComponent> pzModelComp = st_AsModelComponent(pzElement);
  if (pzModelComp.IsNull()) {
    pzElement->CollectAllGruhPairMasterAttributeOfType(iCode, iType, *pzAttributeArray);
    return;
  }
  std::vector<KxmSmartPtr<KxmAttribute>> vecOwned;
  pzModelComp->GetAllAttributeOfType(iType, &vecOwned);
  for (const KxmSmartPtr<KxmAttribute>& pzAttr : vecOwned) {
    int32_t nRelated = 0;
    pzAttr->GetElementPropertyAsElement(KFX_REL_ELEM_KEY, &nRelated, nullptr);
    if (nRelated == 0) pzAttributeArray->push_back(pzAttr);
  }
}

}  // namespace kfc
