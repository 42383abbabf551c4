// The removed-element record of a deleted element.
#include "zuk_element/ax_CreateRemovedInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_CreateRemovedInfo_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_CreateRemovedInfo";
/// Size of the record's text: the stored record format's item length.
constexpr std::size_t kTextSize = 88;
constexpr int kTextCount = 2;

long st_KindCode(uint8_t eType) {
  switch (eType) {
    case AX_EDGE_TYPE: return 300;
    case AX_TSUR_TYPE: return 400;
    case AX_FACE_TYPE: return 600;
    case AX_VOLUME_TYPE: return 700;
    case AX_BODY_TYPE: return 10200;
    case AX_ASSEMBLY_TYPE: return 10201;
    case AX_INSTANCE_TYPE: return 10202;
    default: return 100;
  }
}

/// The texts of the record, freed on every way out.
struct TextList {
  char** aacText = nullptr;
  TextList() = default;
  TextList(const TextList&) = delete;
  TextList& operator=(const TextList&) = delete;
  ~TextList() {
    if (aacText != nullptr) ax_FreePointerArray(kTextCount, &aacText);
  }
};

/// The record's data items; the attribute stays in the caller's hands.
int st_WriteRecord(const char* acName, _AX_ATTRIBUTE* pzAttr, long iKindCode, int iId, const char* acIdent) {
  TextList zTexts;
  if (ax_calloc(kTextCount, sizeof(char*), &zTexts.aacText) != 0) {
    ax_ReportCalleeError(acName, 11, "ax_calloc", kSrc, __LINE__);
    return 11;
  }
  if (ax_calloc(kTextSize, 1, &zTexts.aacText[0]) != 0) {
    ax_ReportCalleeError(acName, 12, "ax_calloc", kSrc, __LINE__);
    return 12;
  }
  kfx_snprintf(zTexts.aacText[0], kTextSize, "%8ld%8ld", iKindCode, static_cast<long>(iId));
  int nText = 1;
  if (acIdent[0] != '\0') {
    // Sized to the identification, which may be longer than the first item.
    const std::size_t nSize = std::max(kTextSize, std::strlen(acIdent) + 1);
    if (ax_calloc(nSize, 1, &zTexts.aacText[1]) != 0) {
      ax_ReportCalleeError(acName, 12, "ax_calloc", kSrc, __LINE__);
      return 12;
    }
    kfx_snprintf(zTexts.aacText[1], nSize, "%s", acIdent);
    nText = 2;
  }
  if (ax_addatr(pzAttr, nText, zTexts.aacText) != 0) {
    ax_ReportCalleeError(acName, 13, "ax_addatr", kSrc, __LINE__);
    return 13;
  }
  return 0;
}
}  // namespace ax_CreateRemovedInfo_cpp

int ax_CreateRemovedInfo(void* pElement, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ax_CreateRemovedInfo_cpp;
  constexpr const char* kName = "ax_CreateRemovedInfo";
  if (ppzAttr == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  _AX_BODY* pzBody = nullptr;
  if (ax_GetElementBody(pElement, &pzBody) != 0 || pzBody == nullptr) {
    ax_ReportCalleeError(kName, 1, "ax_GetElementBody", kSrc, __LINE__);
    return 1;
  }
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (ax_GetElementType(pElement, &eType) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_GetElementType", kSrc, __LINE__);
    return 2;
  }
  int iId = -1;
  ax_getidx(pElement, &iId);  // an unreadable id is recorded as -1
  char acIdent[kAxIdentificationSize] = {};
  if (ax_GetIdentification(pElement, acIdent) != 0) acIdent[0] = '\0';  // a failure counts as none
  int iMaxId = 0;
  ax_MaxAttrIdBody(pzBody, &iMaxId);  // as every mark: a failed read leaves 0
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (ax_CreateAttribute(iMaxId + 1, kAxRemovedElementAttrType, pzBody, &pzAttr) != 0) {
    ax_ReportCalleeError(kName, 2, "ax_CreateAttribute", kSrc, __LINE__);
    return 2;
  }
  const int iStatus = st_WriteRecord(kName, pzAttr, st_KindCode(eType), iId, acIdent);
  if (iStatus != 0) {
    ax_delatr(&pzAttr);
    return iStatus;
  }
  *ppzAttr = pzAttr;
  return 0;
}
