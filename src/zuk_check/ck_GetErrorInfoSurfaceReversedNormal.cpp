// Reading back the SurfaceReversedNormal check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceReversedNormal.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_check/ck_SetErrorSurfaceReversedNormal.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceReversedNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceReversedNormal";
constexpr const char* kName = "ck_GetErrorInfoSurfaceReversedNormal";
}  // namespace ck_GetErrorInfoSurfaceReversedNormal_cpp

int ck_GetErrorInfoSurfaceReversedNormal(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnRecord, double** padValue) {
  using namespace ck_GetErrorInfoSurfaceReversedNormal_cpp;
  try {
    void* pTSur = nullptr;
    // A null surface output goes down as a null element output: status 1.
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkSurfaceReversedNormal, AX_TSUR_TYPE,
                                                ppzTSur == nullptr ? nullptr : &pTSur);
        iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(pTSur);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem <= 1) {
      ax_ReportError(kName, 32, "Inconsistent data length", kSrc, __LINE__);
      return 32;
    }
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 33, acItem); iCode != 0) return iCode;
    int nRecord = 0;
    if (!CkItemScanner(acItem).Int(&nRecord)) {
      ax_ReportError(kName, 33, "ax_sscanf", kSrc, __LINE__);
      return 33;
    }
    if (nRecord <= 0 || 3 * static_cast<long long>(nRecord) + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent data length", kSrc, __LINE__);
      return 34;
    }
    if (pnRecord != nullptr) *pnRecord = nRecord;
    if (padValue == nullptr) return 0;
    KutAutoPtr<double> zValue;
    if (ax_calloc(6 * static_cast<std::size_t>(nRecord), sizeof(double), &zValue.Ref()) != 0) {
      ax_ReportError(kName, 41, "ax_calloc", kSrc, __LINE__);
      return 41;
    }
    for (int i = 1; i < nItem; ++i) {
      double* const ad = zValue.Get() + 2 * static_cast<std::ptrdiff_t>(i - 1);
      const int iItemCode = 42 + (i - 1) % 3;  // first, second, third item of a record
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, i, iItemCode, iItemCode, {&ad[0], &ad[1]});
          iCode != 0)
        return iCode;
    }
    *padValue = zValue.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceReversedNormal_cpp::kName, ck_GetErrorInfoSurfaceReversedNormal_cpp::kSrc)
}
