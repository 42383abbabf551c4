// Steps shared by the partly-duplicate categories of two surfaces or two faces.
#include "zuk_check/ck_DuplicateAreaPair.h"

#include <vector>

#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

int ck_SetErrorAreaPair(const char* acName, const char* acSrc, int iCategory, const char* acSame, void* pElement1,
                        void* pElement2, double dArea1, double dArea2, _AX_ATTRIBUTE** ppzAttr) {
  if (pElement1 == nullptr || pElement2 == nullptr) {
    ax_ReportError(acName, 1, "null pointer", acSrc, __LINE__);
    return 1;
  }
  if (pElement1 == pElement2) {
    ax_ReportError(acName, 2, acSame, acSrc, __LINE__);
    return 2;
  }
  void* const apPair[2] = {pElement1, pElement2};
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ck_GetErrorCommonBody(acName, acSrc, apPair, 3, 4, &pzBody); iStatus != 0) return iStatus;
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, 5, zAttr.Ref()); iStatus != 0)
    return iStatus;
  for (void* pElement : apPair)
    if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zAttr.Get(), pElement, 6); iStatus != 0)
      return iStatus;
  CkErrorItems zItems;
  zItems.AddReals({dArea1, dArea2});
  if (const int iStatus = ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_GetErrorAreaPair(const char* acName, const char* acSrc, int iCategory, const char* acCount,
                        _AX_ATTRIBUTE* pzAttr, void** ppElement1, void** ppElement2, double* pdArea1, double* pdArea2) {
  if (pzAttr == nullptr || ppElement1 == nullptr || ppElement2 == nullptr || pdArea1 == nullptr || pdArea2 == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", acSrc, __LINE__);
    return 1;
  }
  *ppElement1 = *ppElement2 = nullptr;
  *pdArea1 = *pdArea2 = 0.0;
  std::vector<void*> vecElement;
  if (const int iStatus = ck_GetErrorElementsWithCodes(acName, acSrc, pzAttr, iCategory, -1, {2, 3, 11}, &vecElement);
      iStatus != 0)
    return iStatus;
  if (vecElement.size() != 2) {
    ax_ReportError(acName, 12, acCount, acSrc, __LINE__);
    return 12;
  }
  int nItem = 0;
  if (const int iStatus = ck_GetErrorItemCount(acName, acSrc, pzAttr, 13, &nItem); iStatus != 0) return iStatus;
  if (nItem != 1) {
    ax_ReportError(acName, 14, "Inconsistent data length", acSrc, __LINE__);
    return 14;
  }
  double adArea[2] = {0.0, 0.0};
  if (const int iStatus = ck_ScanErrorItem(acName, acSrc, pzAttr, 0, 15, &adArea[0], &adArea[1]); iStatus != 0)
    return iStatus;
  *pdArea1 = adArea[0];
  *pdArea2 = adArea[1];
  *ppElement1 = vecElement[0];
  *ppElement2 = vecElement[1];
  return 0;
}
