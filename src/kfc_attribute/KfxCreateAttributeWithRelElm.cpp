#include "kfc_attribute/KfxCreateAttributeWithRelElm.h"

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxElementKind.h"
#include "kfc_attribute/KfxGetElementBody.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModel.h"
#include "kfc_utility/KxuException.h"

namespace KfxCreateAttributeWithRelElm_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxCreateAttributeWithRelElm";

bool st_IsAssemblyLevel(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  return kfc::KfxIsKindOfClassNamed(pzElement.GetPointer(), "KxmAsmInst") ||
         kfc::KfxIsKindOfClassNamed(pzElement.GetPointer(), "KxmComponent");
}
}  // namespace KfxCreateAttributeWithRelElm_cpp

namespace kfc {

void st_CheckBodyAndModel(int32_t nElement, const KxmSmartPtr<KxmElement>* apzElement, int32_t* pbAssemblyLevel) {
  using namespace KfxCreateAttributeWithRelElm_cpp;
  try {
    if (pbAssemblyLevel == nullptr || apzElement == nullptr) throw KxuRuntimeError("NULL pointer", kSrc, 28);
    *pbAssemblyLevel = 0;
    for (int32_t i = 0; i < nElement; ++i) {
      if (st_IsAssemblyLevel(apzElement[i])) {
        if (i > 0 && *pbAssemblyLevel == 0) throw KxuRuntimeError("Illegal mixture of element", kSrc, 40);
        *pbAssemblyLevel = 1;
      } else if (*pbAssemblyLevel == 1) {
        throw KxuRuntimeError("Illegal mixture of element", kSrc, 45);
      }
    }
  }
  KXU_CATCH_RETHROW_AT("st_CheckBodyAndModel", kSrc, 49)
}

void KfxCreateAttributeWithRelElm(int32_t iType, int32_t nElement, const KxmSmartPtr<KxmElement>* apzElement,
                                  KxuRefCountPtr<KxmModelSession> pzSession, KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateAttributeWithRelElm_cpp;
  try {
    if (nElement < 0) throw KxuRuntimeError("nElement >= 0", kSrc, 70);
    KxmSmartPtr<KxmElementOwner> pzOwner;
    if (nElement > 0) {
      int32_t bAssemblyLevel = 0;
      st_CheckBodyAndModel(nElement, apzElement, &bAssemblyLevel);
      if (bAssemblyLevel == 0) {
        KxmSmartPtr<KxmCompRep> pzCompRep;
        bool bCommonBody = true;
        bool bBrep = true;
        KfxGetElementCommonBody(nElement, apzElement, &pzCompRep, &bCommonBody, &bBrep);
        pzOwner = pzCompRep;
      }
    }
    KxmSmartPtr<KxmComponent> pzModelComp;
    if (pzOwner.IsNull()) {
      if (pzSession.IsNull()) throw KxuRuntimeError("!pzSession.IsNull()", kSrc, 86);
      pzModelComp = pzSession->GetModel()->GetModelComponentForZukInternalUse();
      pzOwner = pzModelComp;
    }
    int32_t nRelated = nElement;
    if (nElement == 1 && !pzModelComp.IsNull() && apzElement[0] == pzModelComp) nRelated = 0;
    KfxCreateAttributeWithRelElm2(iType, pzOwner, nRelated, apzElement, ppzAttr);
  }
  KXU_CATCH_RETHROW_AT("KfxCreateAttributeWithRelElm", kSrc, 106)
}

void KfxCreateAttributeWithRelElm2(int32_t iType, KxmSmartPtr<KxmElementOwner> pzOwner, int32_t nElement,
                                   const KxmSmartPtr<KxmElement>* apzElement, KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateAttributeWithRelElm_cpp;
  try {
    if (nElement > 0 && apzElement == nullptr) throw KxuRuntimeError("NULL pointer", kSrc, 118);
    KxmSmartPtr<KxmAttribute> pzAttr;
    KfxCreateAttribute(iType, pzOwner, &pzAttr);
    for (int32_t i = 0; i < nElement; ++i) {
      int32_t bAttachedElemNotExist = 0;
      int32_t bAttrIsLinked = 0;
      KfxAttachAttribute(apzElement[i], pzAttr, &bAttachedElemNotExist, &bAttrIsLinked);
      if (bAttachedElemNotExist != 0 || bAttrIsLinked != 0) {
        throw KxuRuntimeError("!bAttachedElemNotExist && !bAttrIsLinked", kSrc, 135);
      }
    }
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  }
  KXU_CATCH_RETHROW_AT("KfxCreateAttributeWithRelElm2", kSrc, 141)
}

}  // namespace kfc
