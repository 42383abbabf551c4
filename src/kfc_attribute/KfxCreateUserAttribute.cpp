#include "kfc_attribute/KfxCreateUserAttribute.h"

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxCreateAttribute.h"
#include "kfc_attribute/KfxSetUserAttributeData.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_utility/KxuException.h"

namespace KfxCreateUserAttribute_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxCreateUserAttribute";
constexpr uint32_t kLastValueType = 5;
}  // namespace KfxCreateUserAttribute_cpp

namespace kfc {

void st_CreateUserAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iValueType, const char* acKey,
                            const char* acValue, const char* acSubType, KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateUserAttribute_cpp;
  try {
    if (acKey == nullptr) throw KxuRuntimeError("acKey != NULL", kSrc, 31);
    // Unsigned, so that negative types fail too.
    if (static_cast<uint32_t>(iValueType) > kLastValueType) {
      throw KxuRuntimeError("iType >= 0 && iType <= 5", kSrc, 32);
    }
    KxmSmartPtr<KxmAttribute> pzAttr;
    KfxCreateAttribute(AX_USER_ATTR, pzOwner, &pzAttr);
    KfxSetUserAttributeData(pzAttr, iValueType, acKey, acValue, acSubType);
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  }
  KXU_CATCH_RETHROW_AT("st_CreateUserAttribute", kSrc, 42)
}

void KfxCreateUserAttribute(KxmSmartPtr<KxmElementOwner> pzOwner, int32_t iValueType, const char* acKey,
                            const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateUserAttribute_cpp;
  try {
    st_CreateUserAttribute(pzOwner, iValueType, acKey, acValue, nullptr, ppzAttr);
  }
  KXU_CATCH_RETHROW_AT("KfxCreateUserAttribute", kSrc, 123)
}

void KfxCreateModelUserAttribute(KxmSmartPtr<KxmElement> pzElement, int32_t iValueType, const char* acKey,
                                 const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateUserAttribute_cpp;
  try {
    if (pzElement.IsNull()) throw KxuRuntimeError("!pzElement.IsNull()", kSrc, 135);
    KxmSmartPtr<KxmAttribute> pzAttr;
    KxmElement* const pzRaw = pzElement.GetPointer();
    if (KfxDynamicCast<KxmCompRep>(pzRaw) != nullptr || KfxDynamicCast<KxmOccTree>(pzRaw) != nullptr) {
      const KxuRefCountPtr<KxmModelSession> pzSession = pzElement->GetModelSession();
      if (pzSession.IsNull()) throw KxuRuntimeError("!pzSession.IsNull()", kSrc, 141);
      const KxmSmartPtr<KxmElementOwner> pzModelComp(pzSession->GetModel()->GetModelComponentForZukInternalUse());
      KfxCreateUserAttribute(pzModelComp, iValueType, acKey, acValue, &pzAttr);
      int32_t bAttachedElemNotExist = 0;
      int32_t bAttrIsLinked = 0;
      KfxAttachAttribute(pzElement->GetElementOwner(), pzAttr, &bAttachedElemNotExist, &bAttrIsLinked);
      if (bAttachedElemNotExist != 0 || bAttrIsLinked != 0) {
        throw KxuRuntimeError("!bAttachedElemNotExist && !bAttrIsLinked", kSrc, 149);
      }
    } else if (KxmComponent* const pzCompRaw = KfxDynamicCast<KxmComponent>(pzRaw)) {
      const KxmSmartPtr<KxmComponent> pzComp(pzCompRaw);
      const KxuRefCountPtr<KxmModelSession> pzSession = pzComp->GetModelSession();
      if (pzSession.IsNull() || !pzSession->IsModelComponentForKfcInternalUse(pzComp)) {
        throw KxuRuntimeError("pzComp->GetModelSession()->IsModelComponentForKfcInternalUse(pzComp)", kSrc, 154);
      }
      KfxCreateUserAttribute(pzComp, iValueType, acKey, acValue, &pzAttr);
    } else {
      throw KxuRuntimeError("Illegal element to attach model user attribute", kSrc, 158);
    }
    if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  }
  KXU_CATCH_RETHROW_AT("KfxCreateModelUserAttribute", kSrc, 164)
}

}  // namespace kfc
