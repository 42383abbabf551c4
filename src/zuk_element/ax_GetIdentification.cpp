// The identification of an element and its note-attribute form.
#include "zuk_element/ax_GetIdentification.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetVolumeData.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_element/ax_GetNoteAllProperty.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_GetIdentification_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_GetIdentification";
constexpr int kNoteAttrType = 6;
constexpr const char* kIdKey = "ID";

/// Copies at most kAxIdentificationSize - 1 bytes and terminates.
void st_CopyText(const char* acSource, char* acText) {
  const std::size_t n = std::min(std::strlen(acSource), static_cast<std::size_t>(kAxIdentificationSize - 1));
  std::memcpy(acText, acSource, n);
  acText[n] = '\0';
}

int st_Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// An array of texts from a property read, freed on every way out.
struct TextArray {
  int32_t n = 0;
  char** aac = nullptr;
  TextArray() = default;
  TextArray(const TextArray&) = delete;
  TextArray& operator=(const TextArray&) = delete;
  ~TextArray() { ax_FreePointerArray(n, &aac); }
};

/// The instance's "$Id"; false when it has none. Throws on a failed read.
bool st_GetAsmInstIdentification(void* pInstance, char* acText) {
  try {
    const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = zuk::KacElementCast::GetElementForProperty(pInstance, false);
    std::string strId;
    if (pzElement.IsNull() || !pzElement->GetTextProperty("$Id", &strId)) return false;
    st_CopyText(strId.c_str(), acText);
    return true;
  }
  KXU_CATCH_RETHROW("st_GetAsmInstIdentification", kSrc)
}
}  // namespace ax_GetIdentification_cpp

int ax_GetAttributeIdentification(void* pElement, char* acText, _AX_ATTRIBUTE** ppzNote) {
  using namespace ax_GetIdentification_cpp;
  constexpr const char* kName = "ax_GetAttributeIdentification";
  if (pElement == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
  int iListType = 0;
  if (ax_GetElementAttrUseListType(pElement, &iListType) != 0)
    return st_Fail(kName, 3, "ax_GetElementAttrUseListType", __LINE__);
  int nAtu = 0;
  void** apAtu = nullptr;
  if (ax_GetAllElement(pElement, iListType, &nAtu, &apAtu) != 0) return st_Fail(kName, 4, "ax_GetAllElement", __LINE__);
  int iResult = -1;
  for (int i = 0; i < nAtu && iResult == -1; ++i) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    if (ax_GetAtuAttribute(apAtu[i], &pzAttr) != 0 || pzAttr == nullptr) {
      iResult = st_Fail(kName, 5, "ax_GetAtuAttribute", __LINE__);
      break;
    }
    int iType = 0;
    if (ax_GetAttrType(pzAttr, &iType) != 0) {
      iResult = st_Fail(kName, 6, "ax_GetAttrType", __LINE__);
      break;
    }
    if (iType != kNoteAttrType) continue;
    TextArray zKeys;
    TextArray zValues;
    if (ax_GetNoteAllProperty(pzAttr, &zKeys.n, &zKeys.aac, &zValues.aac) != 0) {
      iResult = st_Fail(kName, 7, "ax_GetNoteAllProperty", __LINE__);
      break;
    }
    zValues.n = zKeys.n;
    for (int32_t k = 0; k < zKeys.n; ++k) {
      if (zKeys.aac[k] == nullptr || std::strcmp(zKeys.aac[k], kIdKey) != 0) continue;
      if (acText != nullptr) st_CopyText(zValues.aac[k] != nullptr ? zValues.aac[k] : "", acText);
      if (ppzNote != nullptr) *ppzNote = pzAttr;
      iResult = 0;
      break;
    }
  }
  ax_free(&apAtu);
  return iResult;
}

int ax_GetIdentification(void* pElement, char* acText) {
  using namespace ax_GetIdentification_cpp;
  constexpr const char* kName = "ax_GetIdentification";
  try {
    if (pElement == nullptr || acText == nullptr) return st_Fail(kName, 1, "NULL pointer", __LINE__);
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (ax_GetElementType(pElement, &eType) != 0) return st_Fail(kName, 2, "ax_GetElementType", __LINE__);
    if (eType == AX_VOLUME_TYPE) {
      if (ax_GetVolName(static_cast<_AX_VOLUME*>(pElement), acText) != 0)
        return st_Fail(kName, 3, "ax_GetVolName", __LINE__);
      return 0;
    }
    int iResult = 0;
    if (eType == AX_INSTANCE_TYPE) {
      try {
        if (st_GetAsmInstIdentification(pElement, acText)) return 0;
      } catch (const kfc::KxuException&) {
        iResult = st_Fail(kName, 4, "st_GetAsmInstIdentification", __LINE__);
      }
    }
    const int iStatus = ax_GetAttributeIdentification(pElement, acText, nullptr);
    if (iStatus > 0) return st_Fail(kName, 11, "ax_GetAttributeIdentification", __LINE__);
    if (iStatus == 0) return iResult;
    if (iResult != 0) return iResult;
    // Having none is no failure: what the search left on the stack goes.
    erClear();
    return -1;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
