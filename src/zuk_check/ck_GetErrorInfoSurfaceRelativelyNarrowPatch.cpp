// Reading back the SurfaceRelativelyNarrowPatch check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceRelativelyNarrowPatch.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorRecordSteps.h"
#include "zuk_check/ck_SetErrorSurfaceRelativelyNarrowPatch.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceRelativelyNarrowPatch";
constexpr const char* kName = "ck_GetErrorInfoSurfaceRelativelyNarrowPatch";

/// nCount indices from the items from iFirst on into a new array; the codes
/// of the allocation and of an item.
int st_ReadIndices(_AX_ATTRIBUTE* pzAttr, int iFirst, int nCount, int iAllocCode, int iItemCode,
                   KutAutoPtr<int>* pzOut) {
  if (nCount > 0 && ax_calloc(static_cast<std::size_t>(nCount), sizeof(int), &pzOut->Ref()) != 0) {
    ax_ReportError(kName, iAllocCode, "ax_calloc", kSrc, __LINE__);
    return iAllocCode;
  }
  KutAutoPtr<char> zText;
  for (int i = 0; i < nCount; ++i) {
    long iIndex = 0;
    if (!ck_ReadErrorItem(pzAttr, iFirst + i, &zText) || kfx_sscanf1(zText.Get(), "%ld", &iIndex) != 1 ||
        !ck_LongFitsInt(iIndex)) {
      ax_ReportError(kName, iItemCode, "ax_GetAttrData", kSrc, __LINE__);
      return iItemCode;
    }
    pzOut->Get()[i] = static_cast<int>(iIndex);
  }
  return 0;
}
}  // namespace ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp

int ck_GetErrorInfoSurfaceRelativelyNarrowPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU,
                                                int* pnV, int** paiV) {
  using namespace ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* pTSur = nullptr;
    if (const int iCode =
            ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkSurfaceRelativelyNarrowPatch, AX_TSUR_TYPE, &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    int nItem = 0;
    if (const int iStatus = ax_GetAttrDataLen(pzAttr, &nItem); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrDataLen", kSrc, __LINE__);
      return 31;
    }
    if (nItem <= 1) {
      ax_ReportError(kName, 34, "Inconsistent data length", kSrc, __LINE__);
      return 34;
    }
    KutAutoPtr<char> zText;
    long nU = 0;
    long nV = 0;
    if (!ck_ReadErrorItem(pzAttr, 0, &zText) || kfx_sscanf2(zText.Get(), "%ld%ld", &nU, &nV) != 2) {
      ax_ReportError(kName, 32, "ax_GetAttrData", kSrc, __LINE__);
      return 32;
    }
    if (nU < 0 || nV < 0 || static_cast<long long>(nU) + nV + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent crease number", kSrc, __LINE__);
      return 34;
    }
    if (pnU != nullptr) *pnU = static_cast<int>(nU);
    if (pnV != nullptr) *pnV = static_cast<int>(nV);
    if (paiU == nullptr && paiV == nullptr) return 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    if (const int iCode = st_ReadIndices(pzAttr, 1, static_cast<int>(nU), 41, 42, &zU); iCode != 0) return iCode;
    if (const int iCode = st_ReadIndices(pzAttr, 1 + static_cast<int>(nU), static_cast<int>(nV), 43, 44, &zV);
        iCode != 0)
      return iCode;
    if (paiU != nullptr) *paiU = zU.Release();
    if (paiV != nullptr) *paiV = zV.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp::kName,
                   ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp::kSrc)
}
