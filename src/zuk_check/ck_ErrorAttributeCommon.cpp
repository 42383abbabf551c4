// The steps every check-error setter, getter and log writer shares.
#include "zuk_check/ck_ErrorAttributeCommon.h"

#include <climits>
#include <cstring>
#include <string>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_element/ax_CreateAttribute.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_list/ax_getidx.h"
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
    ax_delatr(&pzAttr);
    return 3;
  }
  *ppzAttr = pzAttr;
  return 0;
}

int ck_CreateErrorAttributeInBody(const char* acName, const char* acSrc, _AX_BODY* pzBody, int iCategory, int iCode,
                                  _AX_ATTRIBUTE** ppzAttr) {
  int iMaxId = 0;
  ax_MaxAttrIdBody(pzBody, &iMaxId);
  if (const int iStatus = ax_CreateAttribute(iMaxId + 1, iCategory, pzBody, ppzAttr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_CreateAttribute", acSrc, __LINE__);
    return iCode;
  }
  return 0;
}

int ck_AttachErrorElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, void* pElement, int iCode) {
  if (const int iStatus = ax_AttachAttribute(pElement, pzAttr); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_AttachAttribute", acSrc, __LINE__);
    return iCode;
  }
  return 0;
}

CkNewErrorAttribute::~CkNewErrorAttribute() {
  if (m_pzAttr != nullptr) ax_delatr(&m_pzAttr);
}

void CkNewErrorAttribute::Keep(_AX_ATTRIBUTE** ppzAttr) {
  if (ppzAttr != nullptr) *ppzAttr = m_pzAttr;
  m_pzAttr = nullptr;
}

char* CkErrorItems::NewItem() {
  m_vecItem.emplace_back(static_cast<std::size_t>(kCkItemSize), '\0');
  return m_vecItem.back().data();
}

void CkErrorItems::AddReals(std::initializer_list<double> ldValue) {
  char* const acItem = NewItem();
  std::size_t nUsed = 0;
  for (const double d : ldValue)
    nUsed += static_cast<std::size_t>(kfx_snprintf(acItem + nUsed, kCkItemSize - nUsed, "%25.16E", d));
}

void CkErrorItems::AddLongs(std::initializer_list<long> liValue) {
  char* const acItem = NewItem();
  std::size_t nUsed = 0;
  for (const long i : liValue)
    nUsed += static_cast<std::size_t>(kfx_snprintf(acItem + nUsed, kCkItemSize - nUsed, "%5ld", i));
}

void CkErrorItems::AddRealLong(double dValue, long iValue) {
  kfx_snprintf(NewItem(), kCkItemSize, "%25.16E%5ld", dValue, iValue);
}

void CkErrorItems::AddLongReals(long iValue, std::initializer_list<double> ldValue) {
  char* const acItem = NewItem();
  std::size_t nUsed = static_cast<std::size_t>(kfx_snprintf(acItem, kCkItemSize, "%5ld", iValue));
  for (const double d : ldValue)
    nUsed += static_cast<std::size_t>(kfx_snprintf(acItem + nUsed, kCkItemSize - nUsed, "%25.16E", d));
}

void CkErrorItems::AddText(const char* acText) { kfx_snprintf(NewItem(), kCkItemSize, "%s", acText); }

int ck_AddErrorItems(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, const CkErrorItems& zItems,
                     int iCode) {
  if (zItems.Count() == 0) return 0;
  std::vector<const char*> vecText;
  vecText.reserve(static_cast<std::size_t>(zItems.Count()));
  for (int i = 0; i < zItems.Count(); ++i) vecText.push_back(zItems.Item(i));
  if (const int iStatus = ax_addatr(pzAttr, zItems.Count(), vecText.data()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_addatr", acSrc, __LINE__);
    return iCode;
  }
  return 0;
}

int ck_SetErrorOnElement(const char* acName, const char* acSrc, void* pElement, int iCategory,
                         _AX_ATTRIBUTE** ppzAttr) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  if (const int iStatus = ck_CreateErrorAttribute(acName, acSrc, pElement, iCategory, &pzAttr); iStatus != 0)
    return iStatus;
  if (ppzAttr != nullptr) *ppzAttr = pzAttr;
  return 0;
}

int ck_GetErrorElements(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory, int nMin,
                        int nMax, std::vector<void*>* pvecElement) {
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
  if (nElement < nMin || (nMax >= 0 && nElement > nMax) || (nElement > 0 && zElements.Get() == nullptr)) {
    ax_ReportError(acName, 22, "Illegal related element!", acSrc, __LINE__);
    return 22;
  }
  pvecElement->assign(zElements.Get(), zElements.Get() + nElement);
  return 0;
}

int ck_CheckErrorElementType(const char* acName, const char* acSrc, void* pElement, uint8_t eElementType,
                             int iCodeGet, int iCodeWrong) {
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int iStatus = ax_GetElementType(pElement, &eType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElementType", acSrc, __LINE__);
    return iCodeGet;
  }
  if (eType != eElementType) {
    ax_ReportError(acName, iCodeWrong, "Illegal related element!", acSrc, __LINE__);
    return iCodeWrong;
  }
  return 0;
}

int ck_GetErrorOneElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                          uint8_t eElementType, void** ppElement) {
  if (ppElement == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  return ck_GetErrorRelatedElement(acName, acSrc, pzAttr, iCategory, eElementType, ppElement);
}

int ck_GetErrorItemCount(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCode, int* pnItem) {
  if (const int iStatus = ax_GetAttrDataLen(pzAttr, pnItem); iStatus != 0 || *pnItem < 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrDataLen", acSrc, __LINE__);
    return iCode;
  }
  return 0;
}

int ck_ReadErrorItem(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int i, int iCode,
                     char* acItem) {
  KutAutoPtr<char> zText;
  if (const int iStatus = ax_GetAttrData(pzAttr, i, &zText.Ref()); iStatus != 0 || zText.Get() == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetAttrData", acSrc, __LINE__);
    return iCode;
  }
  kfx_snprintf(acItem, kCkItemSize + 1, "%s", zText.Get());
  return 0;
}

bool CkItemScanner::Real(double* pdValue) {
  if (m_pcNext == nullptr) return false;
  int nUsed = 0;
  if (kfx_sscanf2(m_pcNext, "%lf%n", pdValue, &nUsed) != 1) {
    m_pcNext = nullptr;
    return false;
  }
  m_pcNext += nUsed;
  return true;
}

bool CkItemScanner::Long(long* piValue) {
  if (m_pcNext == nullptr) return false;
  int nUsed = 0;
  if (kfx_sscanf2(m_pcNext, "%ld%n", piValue, &nUsed) != 1) {
    m_pcNext = nullptr;
    return false;
  }
  m_pcNext += nUsed;
  return true;
}

bool CkItemScanner::Int(int* piValue) {
  long iValue = 0;
  if (!Long(&iValue)) return false;
  if (iValue < INT_MIN || iValue > INT_MAX) {
    m_pcNext = nullptr;
    return false;
  }
  *piValue = static_cast<int>(iValue);
  return true;
}

int ck_ReadErrorReals(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int i, int iCodeRead,
                      int iCodeScan, std::initializer_list<double*> lpdValue) {
  char acItem[kCkItemSize + 1] = {};
  if (const int iStatus = ck_ReadErrorItem(acName, acSrc, pzAttr, i, iCodeRead, acItem); iStatus != 0)
    return iStatus;
  CkItemScanner zScan(acItem);
  for (double* pd : lpdValue) {
    if (!zScan.Real(pd)) {
      ax_ReportError(acName, iCodeScan, "ax_sscanf", acSrc, __LINE__);
      return iCodeScan;
    }
  }
  return 0;
}

int ck_GetLogElementId(const char* acName, const char* acSrc, const void* pElement, int iCode, long* piId) {
  int iId = 0;
  if (const int iStatus = ax_getidx(pElement, &iId); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_getidx", acSrc, __LINE__);
    return iCode;
  }
  *piId = iId;
  return 0;
}

int ck_GetIdentificationText(void* pElement, char* acText) {
  std::memset(acText, 0, kCkIdentificationSize);
  const int iStatus = ax_GetIdentification(pElement, acText);
  if (iStatus < 0) acText[0] = '\0';
  return iStatus;
}

int ck_GetWriteIdentificationMode(const char* acName, const char* acSrc, int iCode, int* piMode) {
  const int iMode = ch_GetFlagWriteIdentification();
  if (iMode < 0 || iMode > 2) {
    ax_ReportError(acName, iCode, "invalid flag", acSrc, __LINE__);
    return iCode;
  }
  *piMode = iMode;
  return 0;
}

int ck_WriteElementLineByMode(const char* acName, const char* acSrc, std::FILE* pzFile, void* pElement,
                              int iIdCode, int iMsgNo, const char* acDefault, const char* acMode2Format) {
  long iId = 0;
  if (const int iStatus = ck_GetLogElementId(acName, acSrc, pElement, iIdCode, &iId); iStatus != 0) return iStatus;
  int iMode = 0;
  if (const int iStatus = ck_GetWriteIdentificationMode(acName, acSrc, iIdCode + 1, &iMode); iStatus != 0)
    return iStatus;
  if (iMode == 0) {
    ck_WriteLogLine(pzFile, iMsgNo, 1, acDefault, iId);
    return 0;
  }
  char acIdent[kCkIdentificationSize];
  ck_GetIdentificationText(pElement, acIdent);
  if (iMode == 1)
    kfx_fprintf(pzFile, ",,%ld,%s\n", iId, acIdent);
  else
    kfx_fprintf(pzFile, acMode2Format, acIdent);
  return 0;
}

int ck_GetErrorRelatedElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                              uint8_t eElementType, void** ppElement) {
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorElements(acName, acSrc, pzAttr, iCategory, 1, 1, &vecElement); iStatus != 0)
    return iStatus;
  uint8_t eType = AX_NO_ELEMENT_TYPE;
  if (const int iStatus = ax_GetElementType(vecElement[0], &eType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElementType", acSrc, __LINE__);
    return 23;
  }
  if (eType != eElementType) {
    ax_ReportError(acName, 24, "Illegal related element!", acSrc, __LINE__);
    return 24;
  }
  *ppElement = vecElement[0];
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
