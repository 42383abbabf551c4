#include "kfc_attribute/KfxGetAttributeAllProperty.h"

#include <cstring>
#include <vector>

#include "kfc_attribute/KfxAttributeText.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuException.h"

namespace KfxGetAttributeAllProperty_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxGetAttributeAllProperty";

/// Key and content arrays of GetAllYrf2Property, freed on every exit.
struct PropertyArrays {
  int32_t nCount = 0;
  char** apcKeys = nullptr;
  char** apcValues = nullptr;
  PropertyArrays() = default;
  PropertyArrays(const PropertyArrays&) = delete;
  PropertyArrays& operator=(const PropertyArrays&) = delete;
  ~PropertyArrays() {
    kfc::KfxFreeMemoryArray(nCount, &apcKeys);
    kfc::KfxFreeMemoryArray(nCount, &apcValues);
  }
};
}  // namespace KfxGetAttributeAllProperty_cpp

namespace kfc {

void st_IsKeep1LineLength(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piFlag) {
  using namespace KfxGetAttributeAllProperty_cpp;
  try {
    if (pzAttr.IsNull() || piFlag == nullptr) throw KxuRuntimeError("NULL input", kSrc, 24);
    *piFlag = KxmEnumAttributeType(pzAttr->GetAttributeType()).IsKeep1LineLengthOfAttributeProperty() ? 1 : 0;
  }
  KXU_CATCH_RETHROW_AT("st_IsKeep1LineLength", kSrc, 26)
}

void st_GetAttributeAllProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t iKeepLength, int32_t* pnProperty,
                                char*** ppcKeys, char*** ppcValues) {
  using namespace KfxGetAttributeAllProperty_cpp;
  try {
    if (pzAttr.IsNull()) throw KxuRuntimeError("!pzAttr.IsNull()", kSrc, 38);
    pzAttr->GetAllYrf2Property(iKeepLength, pnProperty, ppcKeys, ppcValues);
  }
  KXU_CATCH_RETHROW_AT("st_GetAttributeAllProperty", kSrc, 43)
}

void KfxGetAttributeAllProperty(KxmSmartPtr<KxmAttribute> pzAttr, int32_t* pnProperty, char*** ppcKeys,
                                char*** ppcValues) {
  using namespace KfxGetAttributeAllProperty_cpp;
  try {
    int32_t iKeepLength = 0;
    st_IsKeep1LineLength(pzAttr, &iKeepLength);
    st_GetAttributeAllProperty(pzAttr, iKeepLength, pnProperty, ppcKeys, ppcValues);
  }
  KXU_CATCH_RETHROW_AT("KfxGetAttributeAllProperty", kSrc, 60)
}

void KfxGetAttributeOneProperty(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, int32_t* pnValue,
                                char*** ppcValues) {
  using namespace KfxGetAttributeAllProperty_cpp;
  try {
    if (pzAttr.IsNull()) throw KxuRuntimeError("NULL input", kSrc, 80);
    int32_t iKeepLength = 0;
    st_IsKeep1LineLength(pzAttr, &iKeepLength);
    KfxGetAttributeOneProperty2(pzAttr, acKey, iKeepLength, pnValue, ppcValues);
  }
  KXU_CATCH_RETHROW_AT("KfxGetAttributeOneProperty", kSrc, 88)
}

void KfxGetAttributeOneProperty2(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, int32_t iKeepLength,
                                 int32_t* pnValue, char*** ppcValues) {
  using namespace KfxGetAttributeAllProperty_cpp;
  try {
    if (pzAttr.IsNull() || acKey == nullptr || pnValue == nullptr) throw KxuRuntimeError("NULL input", kSrc, 112);
    *pnValue = 0;
    PropertyArrays zAll;
    st_GetAttributeAllProperty(pzAttr, iKeepLength, &zAll.nCount, &zAll.apcKeys,
                               ppcValues != nullptr ? &zAll.apcValues : nullptr);
    if (zAll.nCount <= 0) return;

    std::vector<const char*> vecMatches;
    for (int32_t i = 0; i < zAll.nCount; ++i) {
      if (std::strcmp(zAll.apcKeys[i], acKey) != 0) continue;
      vecMatches.push_back(zAll.apcValues != nullptr ? zAll.apcValues[i] : nullptr);
    }
    const int32_t nMatch = static_cast<int32_t>(vecMatches.size());
    if (ppcValues != nullptr) {
      // Built whole before it is handed out, so a failure leaves the caller nothing.
      char** apcCopies = static_cast<char**>(KfxCallocMemory(static_cast<uint64_t>(nMatch), sizeof(char*)));
      try {
        for (int32_t i = 0; i < nMatch; ++i) apcCopies[i] = KfxNewTextBlock(vecMatches[i]);
      } catch (...) {
        KfxFreeMemoryArray(nMatch, &apcCopies);
        throw;
      }
      *ppcValues = apcCopies;
    }
    *pnValue = nMatch;
  }
  KXU_CATCH_RETHROW_AT("KfxGetAttributeOneProperty2", kSrc, 160)
}

void KfxGetAttributeOneProperty2(KxmSmartPtr<KxmAttribute> pzAttr, const char* acKey, int32_t iBufferLength,
                                 int32_t* pbFound, char* acBuffer) {
  using namespace KfxGetAttributeAllProperty_cpp;
  try {
    if (iBufferLength < 0 || pbFound == nullptr) throw KxuRuntimeError("NULL input", kSrc, 177);
    *pbFound = 0;
    const bool bFetch = iBufferLength > 0 && acBuffer != nullptr;
    if (bFetch) acBuffer[0] = '\0';

    int32_t nValue = 0;
    char** apcValues = nullptr;
    KfxGetAttributeOneProperty2(pzAttr, acKey, 0, &nValue, bFetch ? &apcValues : nullptr);
    if (nValue == 0) {
      KfxFreeMemoryArray(nValue, &apcValues);
      return;
    }
    if (bFetch) {
      KfxCopyTextBounded(apcValues[0], acBuffer, static_cast<std::size_t>(iBufferLength));
      KfxFreeMemoryArray(nValue, &apcValues);
    }
    *pbFound = 1;
  }
  KXU_CATCH_RETHROW_AT("KfxGetAttributeOneProperty2", kSrc, 206)
}

}  // namespace kfc
