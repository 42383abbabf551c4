#include "kfc_attribute/KfxCreateAttribute.h"

#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuException.h"

namespace KfxCreateAttribute_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxCreateAttribute";
}  // namespace KfxCreateAttribute_cpp

namespace kfc {

void st_CreateYrf3Attribute(int32_t iType, const KxmSmartPtr<KxmElementOwner>& pzOwner,
                            KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateAttribute_cpp;
  try {
    if (ppzAttr == nullptr) throw KxuRuntimeError("ppzAttr != NULL", kSrc, 23);
    if (pzOwner.IsNull()) throw KxuRuntimeError("!pzOwner.IsNull()", kSrc, 24);
    KxmSmartPtr<KxmAttribute> pzAttr = pzOwner->CreateAttribute();
    pzAttr->SetAttributeType(iType);
    *ppzAttr = pzAttr;
  }
  KXU_CATCH_RETHROW_AT("st_CreateYrf3Attribute", kSrc, 29)
}

void KfxCreateAttribute(int32_t iType, KxmSmartPtr<KxmElementOwner> pzOwner, KxmSmartPtr<KxmAttribute>* ppzAttr) {
  using namespace KfxCreateAttribute_cpp;
  try {
    if (ppzAttr == nullptr) throw KxuRuntimeError("ppzAttr != NULL", kSrc, 44);
    ppzAttr->Release();
    if (KxmEnumAttributeType(iType).IsLogAttribute()) throw KxuRuntimeError("invalid attr type", kSrc, 49);
    KxmSmartPtr<KxmAttribute> pzAttr;
    st_CreateYrf3Attribute(iType, pzOwner, &pzAttr);
    if (pzAttr->GetYrf2DataAllocationLength() < KFX_ATTRIBUTE_MIN_DATA_SLOTS) {
      pzAttr->ReserveYrf2Data(KFX_ATTRIBUTE_MIN_DATA_SLOTS);
    }
    *ppzAttr = pzAttr;
  }
  KXU_CATCH_RETHROW_AT("KfxCreateAttribute", kSrc, 64)
}

}  // namespace kfc
