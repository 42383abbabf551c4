// The merge step of the exactly-duplicated categories.
#include "zuk_check/ck_DuplicateGroupMerge.h"

#include <vector>

#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_GetElementError.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_DuplicateGroupMerge_cpp {
enum CodeIndex {
  kBodyFailed,
  kNoBody,
  kGetError,
  kDuplicated,
  kSameGroup,
  kRelated,
  kDelete,
  kCalloc,
  kCreate,
  kAttach
};

/// The element's attribute of the category (null for none). Codes kGetError, kDuplicated.
int st_GroupAttribute(const char* acName, const char* acSrc, int iCategory, const int* aiCode, void* pElement,
                      _AX_ATTRIBUTE** ppzAttr) {
  int bHas = 0;
  int nAttr = 0;
  KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
  if (const int iStatus = ck_GetElementError(pElement, iCategory, &bHas, &nAttr, &zAttrs.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ck_GetElementError", acSrc, __LINE__);
    return aiCode[kGetError];
  }
  if (nAttr >= 2) {
    ax_ReportError(acName, aiCode[kDuplicated], "Attribute is duplicated", acSrc, __LINE__);
    return aiCode[kDuplicated];
  }
  *ppzAttr = nAttr == 1 ? zAttrs.Get()[0] : nullptr;
  return 0;
}

/// The members of the element's group: the attribute's elements of the type, or the element alone.
int st_GroupMembers(const char* acName, const char* acSrc, uint8_t eType, const int* aiCode, void* pElement,
                    _AX_ATTRIBUTE* pzAttr, std::vector<void*>* pvecMember) {
  if (pzAttr == nullptr) {
    pvecMember->push_back(pElement);
    return 0;
  }
  int nElement = 0;
  KutAutoPtr<void*> zElements;
  if (const int iStatus = ax_GetAttrRelatedElementType(pzAttr, eType, &nElement, &zElements.Ref()); iStatus != 0) {
    ax_ReportError(acName, iStatus, "ax_GetAttrRelatedElementType", acSrc, __LINE__);
    return aiCode[kRelated];
  }
  for (int i = 0; i < nElement; ++i) pvecMember->push_back(zElements.Get()[i]);
  return 0;
}
}  // namespace ck_DuplicateGroupMerge_cpp

int ck_MergeDuplicateGroup(const char* acName, const char* acSrc, int iCategory, uint8_t eElementType,
                           const int* aiCode, void* pElement1, void* pElement2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_DuplicateGroupMerge_cpp;
  void* const apPair[2] = {pElement1, pElement2};
  _AX_BODY* pzBody = nullptr;
  if (const int iStatus = ck_GetErrorCommonBody(acName, acSrc, apPair, aiCode[kBodyFailed], aiCode[kNoBody], &pzBody);
      iStatus != 0)
    return iStatus;
  _AX_ATTRIBUTE* apOld[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i)
    if (const int iStatus = st_GroupAttribute(acName, acSrc, iCategory, aiCode, apPair[i], &apOld[i]); iStatus != 0)
      return iStatus;
  if (apOld[0] != nullptr && apOld[0] == apOld[1]) {
    ax_ReportError(acName, aiCode[kSameGroup], "Attribute is already created.", acSrc, __LINE__);
    return aiCode[kSameGroup];
  }
  // Both groups are read before anything changes.
  std::vector<void*> vecMember;
  for (int i = 0; i < 2; ++i)
    if (const int iStatus = st_GroupMembers(acName, acSrc, eElementType, aiCode, apPair[i], apOld[i], &vecMember);
        iStatus != 0)
      return iStatus;
  CkNewErrorAttribute zNew;
  if (const int iStatus = ck_CreateErrorAttributeInBody(acName, acSrc, pzBody, iCategory, aiCode[kCreate], zNew.Ref());
      iStatus != 0)
    return iStatus;
  for (void* pMember : vecMember)
    if (const int iStatus = ck_AttachErrorElement(acName, acSrc, zNew.Get(), pMember, aiCode[kAttach]); iStatus != 0)
      return iStatus;
  for (_AX_ATTRIBUTE* pzOld : apOld) {
    if (pzOld == nullptr) continue;
    if (const int iStatus = ax_delatr(&pzOld); iStatus != 0) {
      ax_ReportError(acName, iStatus, "ax_delatr", acSrc, __LINE__);
      return aiCode[kDelete];
    }
  }
  zNew.Keep(ppzAttr);
  return 0;
}
