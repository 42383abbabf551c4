#include "kfc_attribute/KfxAddAttributeProperty.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "kfc_attribute/KfxAttributeType.h"

namespace KfxAddAttributeProperty_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxAddAttributeProperty";
}  // namespace KfxAddAttributeProperty_cpp

namespace kfc {

void KfxAddAttributeProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, const char* acContent,
                             int32_t iMode) {
  using namespace KfxAddAttributeProperty_cpp;
  try {
    if (pzAttr.IsNull()) throw KxuRuntimeError("!pzAttr.IsNull()", kSrc, 24);
    pzAttr->AddYrf2Property(acKey, acContent, iMode);
  }
  KXU_CATCH_RETHROW_AT("KfxAddAttributeProperty", kSrc, 26)
}

void KfxAddNoteProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, const char* acContent) {
  using namespace KfxAddAttributeProperty_cpp;
  try {
    if (pzAttr.IsNull()) throw KxuRuntimeError("!pzAttr.IsNull()", kSrc, 40);
    if (pzAttr->GetAttributeType() != AX_NOTE) {
      throw KxuRuntimeError("pzAttr->GetAttributeType() == AX_NOTE", kSrc, 41);
    }
    KfxAddAttributeProperty(pzAttr, acKey, acContent, KFX_PROPERTY_MODE_ONE_LINE);
  }
  KXU_CATCH_RETHROW_AT("KfxAddNoteProperty", kSrc, 43)
}

void KfxReplaceOneLineAttributeProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, const char* acContent,
                                        int32_t iMode) {
  using namespace KfxAddAttributeProperty_cpp;
  try {
    if (pzAttr.IsNull()) throw KxuRuntimeError("!pzAttr.IsNull()", kSrc, 63);
    if (acKey == nullptr) throw KxuRuntimeError("acKey", kSrc, 64);
    if (acContent == nullptr) throw KxuRuntimeError("acContent", kSrc, 65);
    const std::vector<int32_t> vecIndex = pzAttr->FindYrf2Property(acKey);
    if (vecIndex.empty()) {
      KfxAddAttributeProperty(pzAttr, acKey, acContent, iMode);
      return;
    }
    if (vecIndex.size() > 1) throw KxuRuntimeError("Invalid number of properties set", kSrc, 79);
    pzAttr->SetYrf2PropertyAt(vecIndex[0], acKey, acContent, iMode);
  }
  KXU_CATCH_RETHROW_AT("KfxReplaceOneLineAttributeProperty", kSrc, 82)
}

}  // namespace kfc
