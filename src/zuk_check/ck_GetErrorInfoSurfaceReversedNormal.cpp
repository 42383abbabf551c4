// Reading back the SurfaceReversedNormal check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceReversedNormal.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorRecordSteps.h"
#include "zuk_check/ck_SetErrorSurfaceReversedNormal.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceReversedNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceReversedNormal";
constexpr const char* kName = "ck_GetErrorInfoSurfaceReversedNormal";
}  // namespace ck_GetErrorInfoSurfaceReversedNormal_cpp

int ck_GetErrorInfoSurfaceReversedNormal(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnRecord, double** padValue) {
  using namespace ck_GetErrorInfoSurfaceReversedNormal_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* pTSur = nullptr;
    if (const int iCode =
            ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkSurfaceReversedNormal, AX_TSUR_TYPE, &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    int nItem = 0;
    if (const int iStatus = ax_GetAttrDataLen(pzAttr, &nItem); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAttrDataLen", kSrc, __LINE__);
      return 31;
    }
    if (nItem <= 1) {
      ax_ReportError(kName, 32, "Inconsistent data length", kSrc, __LINE__);
      return 32;
    }
    KutAutoPtr<char> zText;
    long nRecord = 0;
    if (!ck_ReadErrorItem(pzAttr, 0, &zText) || kfx_sscanf1(zText.Get(), "%ld", &nRecord) != 1) {
      ax_ReportError(kName, 33, "ax_GetAttrData", kSrc, __LINE__);
      return 33;
    }
    if (nRecord <= 0 || 3 * static_cast<long long>(nRecord) + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent data length", kSrc, __LINE__);
      return 34;
    }
    if (pnRecord != nullptr) *pnRecord = static_cast<int>(nRecord);
    if (padValue == nullptr) return 0;
    KutAutoPtr<double> zValue;
    if (ax_calloc(6 * static_cast<std::size_t>(nRecord), sizeof(double), &zValue.Ref()) != 0) {
      ax_ReportError(kName, 41, "ax_calloc", kSrc, __LINE__);
      return 41;
    }
    for (int i = 1; i < nItem; ++i) {
      double* const ad = zValue.Get() + 2 * static_cast<std::ptrdiff_t>(i - 1);
      if (!ck_ReadErrorItem(pzAttr, i, &zText) || kfx_sscanf2(zText.Get(), "%lf%lf", &ad[0], &ad[1]) != 2) {
        const int iCode = 42 + (i - 1) % 3;
        ax_ReportError(kName, iCode, "ax_GetAttrData", kSrc, __LINE__);
        return iCode;
      }
    }
    *padValue = zValue.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceReversedNormal_cpp::kName, ck_GetErrorInfoSurfaceReversedNormal_cpp::kSrc)
}
