// Reading back the SurfaceRelativelyNarrowPatch check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceRelativelyNarrowPatch.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_support/KutAutoPtr.h"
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
  for (int i = 0; i < nCount; ++i) {
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, iFirst + i, iItemCode, acItem); iCode != 0)
      return iCode;
    if (!CkItemScanner(acItem).Int(&pzOut->Get()[i])) {
      ax_ReportError(kName, iItemCode, "ax_sscanf", kSrc, __LINE__);
      return iItemCode;
    }
  }
  return 0;
}
}  // namespace ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp

int ck_GetErrorInfoSurfaceRelativelyNarrowPatch(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU,
                                                int* pnV, int** paiV) {
  using namespace ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp;
  try {
    void* pTSur = nullptr;
    // A null surface output goes down as a null element output: status 1.
    if (const int iCode =
            ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkSurfaceRelativelyNarrowPatch, AX_TSUR_TYPE,
                                                ppzTSur == nullptr ? nullptr : &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    int nU = 0;
    int nV = 0;
    if (const int iCode = ck_ReadErrorUvCounts(kName, kSrc, pzAttr, &nU, &nV); iCode != 0) return iCode;
    if (pnU != nullptr) *pnU = nU;
    if (pnV != nullptr) *pnV = nV;
    if (paiU == nullptr && paiV == nullptr) return 0;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    if (const int iCode = st_ReadIndices(pzAttr, 1, nU, 41, 42, &zU); iCode != 0) return iCode;
    if (const int iCode = st_ReadIndices(pzAttr, 1 + nU, nV, 43, 44, &zV); iCode != 0) return iCode;
    if (paiU != nullptr) *paiU = zU.Release();
    if (paiV != nullptr) *paiV = zV.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp::kName,
                   ck_GetErrorInfoSurfaceRelativelyNarrowPatch_cpp::kSrc)
}
