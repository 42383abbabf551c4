#include "kfc_attribute/KfxSetUserAttributeData.h"

#include <cstring>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttributeText.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KfxSetUserAttributeData_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxSetUserAttributeData";
}  // namespace KfxSetUserAttributeData_cpp

namespace kfc {

std::vector<KfxUserAttributeProperty> KfxMakeUserAttributeRecord(int32_t iValueType, const char* acKey,
                                                                 const char* acValue, const char* acSubType) {
  using namespace KfxSetUserAttributeData_cpp;
  if (acKey == nullptr) throw KxuRuntimeError("acKey != NULL", kSrc, __LINE__);
  char acType[32] = {};
  kfx_sprintf(acType, "%8ld", static_cast<long>(iValueType));

  std::vector<KfxUserAttributeProperty> vecRecord;
  vecRecord.push_back({KFX_USER_VALUE_TYPE_KEY, acType, KFX_PROPERTY_MODE_PIECES});
  vecRecord.push_back({KFX_USER_KEY_KEY, acKey, KFX_PROPERTY_MODE_ONE_LINE});
  if (acValue != nullptr) {
    std::string strValue(acValue);
    if (iValueType == KFX_USER_VALUE_TYPE_BOOL && strValue != "0") strValue.assign(1, '1');
    for (std::string& strLine : KfxSplitAtLineFeed(strValue.c_str())) {
      vecRecord.push_back({KFX_USER_VALUE_KEY, std::move(strLine), KFX_PROPERTY_MODE_ONE_LINE});
    }
  }
  if (acSubType != nullptr) vecRecord.push_back({KFX_USER_SUBTYPE_KEY, acSubType, KFX_PROPERTY_MODE_ONE_LINE});
  return vecRecord;
}

void KfxSetUserAttributeData(KxmSmartPtr<KxmAttribute> pzAttr, int32_t iValueType, const char* acKey,
                             const char* acValue, const char* acSubType) {
  using namespace KfxSetUserAttributeData_cpp;
  try {
    if (pzAttr.IsNull()) throw KxuRuntimeError("!pzAttr.IsNull()", kSrc, __LINE__);
    for (const KfxUserAttributeProperty& zProp : KfxMakeUserAttributeRecord(iValueType, acKey, acValue, acSubType)) {
      KfxAddAttributeProperty(pzAttr, zProp.strKey.c_str(), zProp.strContent.c_str(), zProp.iMode);
    }
  }
  KXU_CATCH_RETHROW("KfxSetUserAttributeData", kSrc)
}

}  // namespace kfc
