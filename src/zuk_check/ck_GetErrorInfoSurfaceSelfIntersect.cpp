// Reading back the SurfaceSelfIntersect check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceSelfIntersect.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_SetErrorSurfaceSelfIntersect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceSelfIntersect";
constexpr const char* kName = "ck_GetErrorInfoSurfaceSelfIntersect";
}  // namespace ck_GetErrorInfoSurfaceSelfIntersect_cpp

int ck_GetErrorInfoSurfaceSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPair, double** padParam) {
  using namespace ck_GetErrorInfoSurfaceSelfIntersect_cpp;
  try {
    void* pTSur = nullptr;
    // A null surface output goes down as a null element output: status 1.
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkSurfaceSelfIntersect, AX_TSUR_TYPE,
                                                ppzTSur == nullptr ? nullptr : &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem <= 1) {
      ax_ReportError(kName, 34, "Inconsistent data length", kSrc, __LINE__);
      return 34;
    }
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 32, acItem); iCode != 0) return iCode;
    int nPair = 0;
    if (!CkItemScanner(acItem).Int(&nPair)) {
      ax_ReportError(kName, 32, "ax_sscanf", kSrc, __LINE__);
      return 32;
    }
    // Only a count that matches the items may size the array.
    if (nPair <= 0 || 2 * static_cast<long long>(nPair) + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent singular point number", kSrc, __LINE__);
      return 34;
    }
    if (pnPair != nullptr) *pnPair = nPair;
    if (padParam == nullptr) return 0;
    KutAutoPtr<double> zParam;
    if (ax_calloc(4 * static_cast<std::size_t>(nPair), sizeof(double), &zParam.Ref()) != 0) {
      ax_ReportError(kName, 41, "ax_calloc", kSrc, __LINE__);
      return 41;
    }
    for (int i = 1; i < nItem; ++i) {
      double* const ad = zParam.Get() + 2 * static_cast<std::ptrdiff_t>(i - 1);
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, i, 42, 42, {&ad[0], &ad[1]}); iCode != 0)
        return iCode;
    }
    *padParam = zParam.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceSelfIntersect_cpp::kName, ck_GetErrorInfoSurfaceSelfIntersect_cpp::kSrc)
}
