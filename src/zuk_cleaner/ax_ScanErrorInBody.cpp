// Scans of a body's check-error attributes of one category.
#include "zuk_cleaner/ax_ScanErrorInBody.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_element/ax_GetAllAttribute.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ScanErrorInBody_cpp {
constexpr const char* kSrc = "src/zuk_cleaner/ax_ScanErrorInBody";

// An attribute is still there when the body's table answers its id with it; an
// id that cannot be had (0 or below) gives no such test and is repaired.
bool st_IsStillInBody(_AX_BODY* pzBody, int iId, _AX_ATTRIBUTE* pzAttr) {
  if (iId <= 0) return true;
  _AX_ATTRIBUTE* pzFound = nullptr;
  return ax_CheckAttrIdInOwner(iId, pzBody, &pzFound) == 0 && pzFound == pzAttr;
}
}  // namespace ax_ScanErrorInBody_cpp

int ax_ScanErrorInBody(_AX_BODY* pzBody, int iCategory, AxRepairErrorFunc pfRepair) {
  using namespace ax_ScanErrorInBody_cpp;
  constexpr const char* kName = "ax_ScanErrorInBody";
  try {
    if (pfRepair == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    int iSwitch = 0;
    if (const int iStatus = ck_GetCheckSwitch(iCategory, &iSwitch); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetCheckSwitch", kSrc, __LINE__);
      return 1;
    }
    if (iSwitch == 0) return 0;
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
    if (const int iStatus = ax_GetAllAttributeTypeOwner(pzBody, iCategory, &nAttr, &zAttrs.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAllAttributeTypeOwner", kSrc, __LINE__);
      return 2;
    }
    if (nAttr <= 0 || zAttrs.Get() == nullptr) return 0;
    KutAutoPtr<int> zIds;
    if (ax_calloc(static_cast<std::size_t>(nAttr), sizeof(int), &zIds.Ref()) != 0) {
      ax_ReportError(kName, 3, "ax_calloc", kSrc, __LINE__);
      return 3;
    }
    // Ids first: a repair may delete attributes whose handles then dangle.
    for (int i = 0; i < nAttr; ++i)
      if (ax_getidx(zAttrs.Get()[i], &zIds.Get()[i]) != 0) zIds.Get()[i] = 0;
    for (int i = 0; i < nAttr; ++i) {
      if (!st_IsStillInBody(pzBody, zIds.Get()[i], zAttrs.Get()[i])) continue;
      pfRepair(zAttrs.Get()[i]);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CleanErrorInBody(_AX_BODY* pzBody, int iCategory) {
  using namespace ax_ScanErrorInBody_cpp;
  constexpr const char* kName = "ax_CleanErrorInBody";
  try {
    int nAttr = 0;
    KutAutoPtr<_AX_ATTRIBUTE*> zAttrs;
    if (const int iStatus = ax_GetAllAttributeTypeOwner(pzBody, iCategory, &nAttr, &zAttrs.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAllAttributeTypeOwner", kSrc, __LINE__);
      return 2;
    }
    for (int i = 0; i < nAttr && zAttrs.Get() != nullptr; ++i) {
      _AX_ATTRIBUTE* pzAttr = zAttrs.Get()[i];
      if (const int iStatus = ax_delatr(&pzAttr); iStatus != 0)
        ax_ReportCalleeError(kName, iStatus, "ax_delatr", kSrc, __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
