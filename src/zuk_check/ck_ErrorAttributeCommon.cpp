// The steps every check-error setter, getter and log writer shares.
#include "zuk_check/ck_ErrorAttributeCommon.h"

#include <cstring>
#include <string>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_MarkElementAttribute.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_support/ax_MessageFormat.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_ErrorAttributeCommon_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_ErrorAttributeCommon";

/// The conversions of a printf format, each as its length modifier and
/// conversion letter ("l d", "l f", "s"); "%%" is none. Empty optional-like
/// result (false) for what may not come from a file: '*' widths, "%n", an
/// unfinished conversion.
bool st_Conversions(const char* acFormat, std::string* pstrOut) {
  pstrOut->clear();
  for (const char* p = acFormat; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    if (*p == '*') return false;
    std::string strLength;
    while (*p != '\0' && std::strchr("hlLqjzt", *p) != nullptr) strLength += *p++;
    if (*p == '\0' || *p == 'n' || std::strchr("diouxXeEfFgGaAcsp", *p) == nullptr) return false;
    // Real conversions read the same argument whatever their letter; so do the
    // integer ones among themselves.
    char cKind = *p;
    if (std::strchr("eEfFgGaA", cKind) != nullptr) cKind = 'f';
    if (std::strchr("diouxX", cKind) != nullptr) cKind = 'd';
    *pstrOut += strLength + cKind + ';';
  }
  return true;
}
}  // namespace ck_ErrorAttributeCommon_cpp

int ck_CreateErrorAttribute(const char* acName, const char* acSrc, void* pElement, int iCategory,
                            _AX_ATTRIBUTE** ppzAttr) {
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pElement, &pzBody); iStatus != 0 || pzBody == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetElementBody", acSrc, __LINE__);
    return 1;
  }
  int iMaxId = 0;
  ax_MaxAttrIdBody(pzBody, &iMaxId);  // a body without attributes answers its default
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (const int iStatus = ax_CreateAttribute(iMaxId + 1, iCategory, pzBody, &pzAttr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_CreateAttribute", acSrc, __LINE__);
    return 2;
  }
  if (const int iStatus = ax_AttachAttribute(pElement, pzAttr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_AttachAttribute", acSrc, __LINE__);
    return 3;
  }
  *ppzAttr = pzAttr;
  return 0;
}

int ck_GetErrorRelatedElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                              uint8_t eElementType, void** ppElement) {
  int iType = 0;
  if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrType", acSrc, __LINE__);
    return 11;
  }
  if (iType != iCategory) {
    ax_ReportError(acName, 12, "Illegal attribute type!", acSrc, __LINE__);
    return 12;
  }
  int nElement = 0;
  KutAutoPtr<void*> zElements;
  if (const int iStatus = ax_GetAttrAllElements(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrAllElements", acSrc, __LINE__);
    return 21;
  }
  if (nElement != 1 || zElements.Get() == nullptr) {
    ax_ReportError(acName, 22, "Illegal related element!", acSrc, __LINE__);
    return 22;
  }
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int iStatus = ax_GetElementType(zElements.Get()[0], &eType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElementType", acSrc, __LINE__);
    return 23;
  }
  if (eType != eElementType) {
    ax_ReportError(acName, 24, "Illegal related element!", acSrc, __LINE__);
    return 24;
  }
  *ppElement = zElements.Get()[0];
  return 0;
}

void ck_GetLogFormat(int iMsgNo, int bKeepLineBreak, const char* acDefault, char* acBuffer) {
  using namespace ck_ErrorAttributeCommon_cpp;
  std::string strWanted;
  std::string strFound;
  if (ax_GetMessageFormat(iMsgNo, bKeepLineBreak, acBuffer) == 0 && st_Conversions(acDefault, &strWanted) &&
      st_Conversions(acBuffer, &strFound) && strFound == strWanted)
    return;
  kfx_snprintf(acBuffer, kAxMessageFormatSize, "%s", acDefault);
}

int ck_GetErrorTSurAndItemCount(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                _AX_TSUR** ppzTSur, int* pnItem) {
  if (ppzTSur == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", acSrc, __LINE__);
    return 2;
  }
  void* pTSur = nullptr;
  if (const int iStatus = ck_GetErrorRelatedElement(acName, acSrc, pzAttr, iCategory, AX_TSUR_TYPE, &pTSur);
      iStatus != 0)
    return iStatus;
  *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
  if (const int iStatus = ax_GetAttrDataLen(pzAttr, pnItem); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrDataLen", acSrc, __LINE__);
    return 31;
  }
  return 0;
}
