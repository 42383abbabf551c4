// Steps of the check-error categories beside ck_ErrorAttributeCommon.
#include "zuk_check/ck_ErrorItemSteps.h"

#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_GetErrorElementBody(const char* acName, const char* acSrc, void* pElement, int iCode, _AX_BODY** ppzBody) {
  *ppzBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pElement, ppzBody); iStatus != 0 || *ppzBody == nullptr) {
    ax_ReportError(acName, iStatus, "ax_GetElementBody", acSrc, __LINE__);
    return iCode;
  }
  return 0;
}

int ck_GetErrorCommonBody(const char* acName, const char* acSrc, std::span<void* const> apElement, int iCodeFailed,
                          int iCodeNone, _AX_BODY** ppzBody) {
  *ppzBody = nullptr;
  if (const int iStatus = ax_GetElementCommonBody(static_cast<int>(apElement.size()), apElement.data(), ppzBody);
      iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElementCommonBody", acSrc, __LINE__);
    return iCodeFailed;
  }
  if (*ppzBody == nullptr) {
    ax_ReportError(acName, iCodeNone, "No Common Body", acSrc, __LINE__);
    return iCodeNone;
  }
  return 0;
}

int ck_SetErrorElementPair(const char* acName, const char* acSrc, int iCategory, void* pElement1, void* pElement2,
                           _AX_ATTRIBUTE** ppzAttr) {
  void* const apPair[2] = {pElement1, pElement2};
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ck_GetErrorCommonBody(acName, acSrc, apPair, 1, 2, &pzBody); iStatus != 0) return iStatus;
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 3, zAttr.Ref());
      iStatus != 0)
    return iStatus;
  for (void* pElement : apPair)
    if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pElement, 4); iStatus != 0)
      return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_SetErrorElementItems(const char* acName, const char* acSrc, int iCategory, void* pElement,
                            const CkErrorItems& zItems, _AX_ATTRIBUTE** ppzAttr) {
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ax_GetElementBody(pElement, &pzBody); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetElementBody", acSrc, __LINE__);
    return 1;
  }
  if (pzBody == nullptr) {
    ax_ReportError(acName, 2, "No Common Body", acSrc, __LINE__);
    return 2;
  }
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 3, zAttr.Ref());
      iStatus != 0)
    return iStatus;
  if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pElement, 4); iStatus != 0)
    return iStatus;
  if (const int iStatus = ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, 6); iStatus != 0) return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_SetErrorOnElementWithItems(const char* acName, const char* acSrc, void* pElement, int iCategory,
                                  const CkErrorItems& zItems, int iCodeItems, _AX_ATTRIBUTE** ppzAttr) {
  CkNewErrorAttribute zAttr;
  if (const int iCode = ck_CreateErrorAttribute(acName, acSrc, pElement, iCategory, zAttr.Ref()); iCode != 0)
    return iCode;
  if (const int iCode = ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, iCodeItems); iCode != 0) return iCode;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_CheckErrorUvCounts(const char* acName, const char* acSrc, int* pnU, bool bUMissing, int* pnV,
                          bool bVMissing) {
  if (*pnU <= 0 && *pnV <= 0) {
    ax_ReportError(acName, 1, "No crease parameter", acSrc, __LINE__);
    return 1;
  }
  // A negative count would be stored and make the record unreadable.
  *pnU = *pnU > 0 ? *pnU : 0;
  *pnV = *pnV > 0 ? *pnV : 0;
  if ((*pnU > 0 && bUMissing) || (*pnV > 0 && bVMissing)) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  return 0;
}

int ck_GetErrorToleratedElement(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                uint8_t eType, void** ppElement) {
  if (ppElement == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  double adTol[3] = {0.0, 0.0, 0.0};
  if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetTol", acSrc, __LINE__);
    return 2;
  }
  return ck_GetErrorOneElement(acName, acSrc, pzAttr, iCategory, eType, ppElement);
}

int ck_ReadErrorUvCounts(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int* pnU, int* pnV) {
  int nItem = 0;
  if (const int iCode = ck_GetErrorItemCount(acName, acSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
  if (nItem < 2) {
    ax_ReportError(acName, 34, "Inconsistent data length", acSrc, __LINE__);
    return 34;
  }
  char acItem[kCkItemSize + 1] = {};
  if (const int iCode = ck_ReadErrorItem(acName, acSrc, pzAttr, 0, 32, acItem); iCode != 0) return iCode;
  int nU = 0;
  int nV = 0;
  CkItemScanner zScan(acItem);
  if (!zScan.Int(&nU) || !zScan.Int(&nV)) {
    ax_ReportError(acName, 32, "ax_sscanf", acSrc, __LINE__);
    return 32;
  }
  if (nU < 0 || nV < 0 || static_cast<long long>(nU) + nV + 1 != nItem) {
    ax_ReportError(acName, 34, "Inconsistent crease number", acSrc, __LINE__);
    return 34;
  }
  *pnU = nU;
  *pnV = nV;
  return 0;
}

int ck_CheckErrorItemCount(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int nItem) {
  int nFound = 0;
  if (const int iCode = ck_GetErrorItemCount(acName, acSrc, pzAttr, 31, &nFound); iCode != 0) return iCode;
  if (nFound != nItem) {
    ax_ReportError(acName, 32, "Illegal Data Length", acSrc, __LINE__);
    return 32;
  }
  return 0;
}

int ck_WriteLogElementGroup(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, std::FILE* pzFile,
                            const CkGroupLogForm& zForm) {
  if (pzFile == nullptr) {
    ax_ReportError(acName, 1, "NULL file pointer", acSrc, __LINE__);
    return 1;
  }
  int nElement = 0;
  KutAutoPtr<void*> zElements;
  if (const int iStatus = zForm.fGet(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, zForm.acGetName, acSrc, __LINE__);
    return zForm.iGetCode;
  }
  ck_WriteLogLine(pzFile, zForm.iHeadMsgNo, zForm.bHeadKeepLineBreak, zForm.acHead, static_cast<long>(nElement));
  for (int i = 0; i < nElement; ++i) {
    long lId = 0;
    if (const int iStatus = ck_GetLogElementId(acName, acSrc, zElements.Get()[i], zForm.iIdCode, &lId); iStatus != 0)
      return iStatus;
    ck_WriteLogLine(pzFile, zForm.iItemMsgNo, zForm.bItemKeepLineBreak, zForm.acItem, lId);
  }
  if (zForm.bEndLine) kfx_fprintf(pzFile, "\n");
  return 0;
}

int ck_GetErrorElementsWithCodes(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                                 int iCategory2, const CkElementCodes& zCodes, std::vector<void*>* pvecElement) {
  int iType = 0;
  if (const int iStatus = ax_GetAttrType(pzAttr, &iType); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrType", acSrc, __LINE__);
    return zCodes.iGetType;
  }
  if (iType != iCategory && (iCategory2 == -1 || iType != iCategory2)) {
    ax_ReportError(acName, zCodes.iWrongType, "Illegal attribute type!", acSrc, __LINE__);
    return zCodes.iWrongType;
  }
  int nElement = 0;
  KutAutoPtr<void*> zElements;
  if (const int iStatus = ax_GetAttrAllElements(pzAttr, &nElement, &zElements.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrAllElements", acSrc, __LINE__);
    return zCodes.iElements;
  }
  pvecElement->clear();
  if (zElements.Get() != nullptr && nElement > 0) pvecElement->assign(zElements.Get(), zElements.Get() + nElement);
  return 0;
}

int ck_GetErrorTypedElements(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                             std::initializer_list<uint8_t> aeType, std::vector<void*>* pvecElement) {
  const int nType = static_cast<int>(aeType.size());
  if (const int iStatus = ck_GetErrorElements(acName, acSrc, pzAttr, iCategory, nType, nType, pvecElement);
      iStatus != 0)
    return iStatus;
  std::size_t i = 0;
  for (const uint8_t eType : aeType)
    if (const int iStatus = ck_CheckErrorElementType(acName, acSrc, (*pvecElement)[i++], eType, 23, 24); iStatus != 0)
      return iStatus;
  return 0;
}

int ck_GetErrorGroup(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory, int bClearCount,
                     int* pnCount, void*** papElement) {
  if (pnCount == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  if (bClearCount != 0) *pnCount = 0;
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorElementsWithCodes(acName, acSrc, pzAttr, iCategory, -1, {}, &vecElement);
      iStatus != 0)
    return iStatus;
  if (papElement != nullptr) {
    void** apElement = nullptr;
    if (const int iStatus = ck_HandOutArray(acName, acSrc, vecElement, 21, &apElement); iStatus != 0) return iStatus;
    *papElement = apElement;
  }
  *pnCount = static_cast<int>(vecElement.size());
  return 0;
}

int ck_GetErrorElementAndValue(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int iCategory,
                               uint8_t eType, void** ppElement, double* pdValue) {
  if (ppElement == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorTypedElements(acName, acSrc, pzAttr, iCategory, {eType}, &vecElement);
      iStatus != 0)
    return iStatus;
  *ppElement = vecElement[0];
  if (pdValue == nullptr) return 0;
  int nItem = 0;
  if (const int iStatus = ck_GetErrorItemCount(acName, acSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
  if (nItem != 1) {
    ax_ReportError(acName, 32, "Invalid data length", acSrc, __LINE__);
    return 32;
  }
  return ck_ScanErrorItem(acName, acSrc, pzAttr, 0, 33, pdValue);
}

int ck_ReportScanFailure(const char* acName, const char* acSrc, int iCode) {
  ax_ReportError(acName, iCode, "ax_sscanf", acSrc, __LINE__);
  return iCode;
}

void ck_ReportAllocationFailure(const char* acName, const char* acSrc, int iCode) {
  ax_ReportError(acName, iCode, "ax_calloc", acSrc, __LINE__);
}
