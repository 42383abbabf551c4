// Reading back the SurfaceSelfIntersect check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceSelfIntersect.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorRecordSteps.h"
#include "zuk_check/ck_SetErrorSurfaceSelfIntersect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceSelfIntersect";
constexpr const char* kName = "ck_GetErrorInfoSurfaceSelfIntersect";
}  // namespace ck_GetErrorInfoSurfaceSelfIntersect_cpp

int ck_GetErrorInfoSurfaceSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPair, double** padParam) {
  using namespace ck_GetErrorInfoSurfaceSelfIntersect_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* pTSur = nullptr;
    if (const int iCode = ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkSurfaceSelfIntersect, AX_TSUR_TYPE, &pTSur);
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
    long nPair = 0;
    if (!ck_ReadErrorItem(pzAttr, 0, &zText) || kfx_sscanf1(zText.Get(), "%ld", &nPair) != 1) {
      ax_ReportError(kName, 32, "ax_GetAttrData", kSrc, __LINE__);
      return 32;
    }
    // Only a count that matches the items may size the array.
    if (nPair <= 0 || 2 * static_cast<long long>(nPair) + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent singular point number", kSrc, __LINE__);
      return 34;
    }
    if (pnPair != nullptr) *pnPair = static_cast<int>(nPair);
    if (padParam == nullptr) return 0;
    KutAutoPtr<double> zParam;
    if (ax_calloc(4 * static_cast<std::size_t>(nPair), sizeof(double), &zParam.Ref()) != 0) {
      ax_ReportError(kName, 41, "ax_calloc", kSrc, __LINE__);
      return 41;
    }
    for (int i = 1; i < nItem; ++i) {
      double* const ad = zParam.Get() + 2 * static_cast<std::ptrdiff_t>(i - 1);
      if (!ck_ReadErrorItem(pzAttr, i, &zText) || kfx_sscanf2(zText.Get(), "%lf%lf", &ad[0], &ad[1]) != 2) {
        ax_ReportError(kName, 42, "ax_GetAttrData", kSrc, __LINE__);
        return 42;
      }
    }
    *padParam = zParam.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceSelfIntersect_cpp::kName, ck_GetErrorInfoSurfaceSelfIntersect_cpp::kSrc)
}
