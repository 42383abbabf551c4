#include "kfc_attribute/KfxGetUserAttributeData.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttributeText.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxGetAttributeAllProperty.h"
#include "kfc_attribute/KfxSetUserAttributeData.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"

namespace KfxGetUserAttributeData_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxGetUserAttributeData";

/// The attribute's properties, freed on every exit.
struct AllProperties {
  int32_t nCount = 0;
  char** apcKeys = nullptr;
  char** apcValues = nullptr;
  AllProperties() = default;
  AllProperties(const AllProperties&) = delete;
  AllProperties& operator=(const AllProperties&) = delete;
  ~AllProperties() {
    kfc::KfxFreeMemoryArray(nCount, &apcKeys);
    kfc::KfxFreeMemoryArray(nCount, &apcValues);
  }
  /// Index of the first property under acKey, -1 when none.
  int32_t Find(const char* acKey) const {
    for (int32_t i = 0; i < nCount; ++i) {
      if (std::strcmp(apcKeys[i], acKey) == 0) return i;
    }
    return -1;
  }
};

/// A text output filled on success only: the block goes to the caller last.
struct TextOut {
  char* acText = nullptr;
  TextOut() = default;
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  ~TextOut() { kfc::KfxFreeMemory(&acText); }
  void HandTo(char** ppcOut) {
    if (ppcOut == nullptr) return;
    *ppcOut = acText;
    acText = nullptr;
  }
};

/// The raw version-2 properties, to put back when a rewrite fails.
std::vector<std::pair<kfc::KxuString, kfc::KxuString>> st_SnapshotProperties(const kfc::KxmAttribute& zAttr) {
  std::vector<std::pair<kfc::KxuString, kfc::KxuString>> vecSaved;
  const int32_t nCount = zAttr.GetYrf2PropertyCount();
  vecSaved.reserve(static_cast<std::size_t>(nCount));
  for (int32_t i = 0; i < nCount; ++i) {
    kfc::KxuString strKey("", kfc::KxuString::GetDefaultEncoding());
    kfc::KxuString strContent("", kfc::KxuString::GetDefaultEncoding());
    zAttr.GetYrf2PropertyRawDataAtForZukInternalUse(i, &strKey, &strContent);
    vecSaved.emplace_back(std::move(strKey), std::move(strContent));
  }
  return vecSaved;
}

void st_RemoveAllProperties(kfc::KxmAttribute& zAttr) { zAttr.SetAllYrf2PropertyByYrf2DataFormat({}); }
}  // namespace KfxGetUserAttributeData_cpp

namespace kfc {

void KfxGetUserAttributeData(KxmSmartPtr<KxmAttribute> pzUserAttr, int32_t* piValueType, char** ppcKey,
                             char** ppcValue, char** ppcSubType) {
  using namespace KfxGetUserAttributeData_cpp;
  try {
    if (pzUserAttr.IsNull()) throw KxuRuntimeError("!pzUserAttr.IsNull()", kSrc, 55);
    if (pzUserAttr->GetAttributeType() != AX_USER_ATTR) {
      throw KxuRuntimeError("This attribute is not USER_ATTR", kSrc, 57);
    }
    AllProperties zAll;
    KfxGetAttributeAllProperty(pzUserAttr, &zAll.nCount, &zAll.apcKeys, &zAll.apcValues);

    int32_t iValueType = -1;
    if (piValueType != nullptr) {
      const int32_t i = zAll.Find(KFX_USER_VALUE_TYPE_KEY);
      if (i < 0) throw KxuRuntimeError("Not Found", kSrc, 77);
      long lType = 0;
      if (kfx_sscanf1(zAll.apcValues[i], "%ld", &lType) != 1 || lType < INT32_MIN || lType > INT32_MAX) {
        throw KxuRuntimeError("Not Found", kSrc, 77);
      }
      iValueType = static_cast<int32_t>(lType);
    }
    TextOut zKey;
    if (ppcKey != nullptr) {
      *ppcKey = nullptr;
      const int32_t i = zAll.Find(KFX_USER_KEY_KEY);
      if (i < 0) throw KxuRuntimeError("Not Found", kSrc, 92);
      zKey.acText = KfxNewTextBlock(zAll.apcValues[i]);
    }
    TextOut zValue;
    if (ppcValue != nullptr) {
      *ppcValue = nullptr;
      std::string strValue;
      bool bAny = false;
      for (int32_t i = 0; i < zAll.nCount; ++i) {
        if (std::strcmp(zAll.apcKeys[i], KFX_USER_VALUE_KEY) != 0) continue;
        if (bAny) strValue += '\n';
        strValue += zAll.apcValues[i];
        bAny = true;
      }
      if (bAny) zValue.acText = KfxNewTextBlock(strValue);
    }
    TextOut zSubType;
    if (ppcSubType != nullptr) {
      *ppcSubType = nullptr;
      const int32_t i = zAll.Find(KFX_USER_SUBTYPE_KEY);
      if (i >= 0) zSubType.acText = KfxNewTextBlock(zAll.apcValues[i]);
    }
    if (piValueType != nullptr) *piValueType = iValueType;
    zKey.HandTo(ppcKey);
    zValue.HandTo(ppcValue);
    zSubType.HandTo(ppcSubType);
  }
  KXU_CATCH_RETHROW_AT("KfxGetUserAttributeData", kSrc, 135)
}

void KfxGetUserAttributeData(KxmSmartPtr<KxmAttribute> pzUserAttr, int32_t* piValueType, char** ppcKey,
                             char** ppcValue) {
  using namespace KfxGetUserAttributeData_cpp;
  try {
    int32_t iValueType = -1;
    KfxGetUserAttributeData(pzUserAttr, &iValueType, ppcKey, ppcValue, nullptr);
    if (piValueType != nullptr) *piValueType = iValueType;
  }
  KXU_CATCH_RETHROW_AT("KfxGetUserAttributeData", kSrc, 32)
}

void KfxModifyUserAttributeData(KxmSmartPtr<KxmAttribute> pzUserAttr, const char* acKey, int32_t iValueType,
                                const char* acValue, const char* acSubType) {
  using namespace KfxGetUserAttributeData_cpp;
  try {
    if (pzUserAttr.IsNull()) throw KxuRuntimeError("!pzUserAttr.IsNull()", kSrc, 150);
    if (pzUserAttr->GetAttributeType() != AX_USER_ATTR) {
      throw KxuRuntimeError("This attribute is not USER_ATTR", kSrc, 154);
    }
    int32_t iOldType = -1;
    TextOut zOldKey;
    TextOut zOldValue;
    TextOut zOldSubType;
    KfxGetUserAttributeData(pzUserAttr, &iOldType, &zOldKey.acText, &zOldValue.acText, &zOldSubType.acText);

    // The whole new record first: nothing is removed until it exists.
    const std::vector<KfxUserAttributeProperty> vecRecord = KfxMakeUserAttributeRecord(
        iValueType == -1 ? iOldType : iValueType, acKey != nullptr ? acKey : zOldKey.acText,
        acValue != nullptr ? acValue : zOldValue.acText, acSubType != nullptr ? acSubType : zOldSubType.acText);
    const auto vecSaved = st_SnapshotProperties(*pzUserAttr);

    st_RemoveAllProperties(*pzUserAttr);
    try {
      for (const KfxUserAttributeProperty& zProp : vecRecord) {
        KfxAddAttributeProperty(pzUserAttr, zProp.strKey.c_str(), zProp.strContent.c_str(), zProp.iMode);
      }
    } catch (...) {
      st_RemoveAllProperties(*pzUserAttr);
      for (const auto& zSaved : vecSaved) {
        pzUserAttr->AddYrf2PropertyRawDataForZukInternalUse(zSaved.first, zSaved.second);
      }
      throw;
    }
  }
  KXU_CATCH_RETHROW_AT("KfxModifyUserAttributeData", kSrc, 170)
}

}  // namespace kfc
