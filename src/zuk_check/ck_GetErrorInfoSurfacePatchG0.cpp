// Reading back the SurfacePatchG0 check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfacePatchG0.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorSurfacePatchG0.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacePatchG0_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacePatchG0";
constexpr const char* kName = "ck_GetErrorInfoSurfacePatchG0";
}  // namespace ck_GetErrorInfoSurfacePatchG0_cpp

int ck_GetErrorInfoSurfacePatchG0(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiDirection,
                                  int** paiIndexPair, double** padGap) {
  using namespace ck_GetErrorInfoSurfacePatchG0_cpp;
  try {
    int nItem = 0;
    if (const int iCode = ck_GetErrorTSurAndItemCount(kName, kSrc, pzAttr, kCkSurfacePatchG0, ppzTSur, &nItem); iCode != 0)
      return iCode;
    if (pnCount != nullptr) *pnCount = nItem;
    if ((paiDirection == nullptr && paiIndexPair == nullptr) || nItem <= 0) return 0;
    const auto nSize = static_cast<std::size_t>(nItem);
    KutAutoPtr<int> zDirections;
    KutAutoPtr<int> zPairs;
    KutAutoPtr<double> zGaps;
    if (ax_calloc(nSize, sizeof(int), &zDirections.Ref()) != 0) {
      ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
      return 32;
    }
    if (ax_calloc(2 * nSize, sizeof(int), &zPairs.Ref()) != 0) {
      ax_ReportError(kName, 33, "ax_calloc", kSrc, __LINE__);
      return 33;
    }
    if (ax_calloc(nSize, sizeof(double), &zGaps.Ref()) != 0) {
      ax_ReportError(kName, 34, "ax_calloc", kSrc, __LINE__);
      return 34;
    }
    for (int i = 0; i < nItem; ++i) {
      KutAutoPtr<char> zText;
      if (const int iStatus = ax_GetAttrData(pzAttr, i, &zText.Ref()); iStatus != 0 || zText.Get() == nullptr) {
        ax_ReportError(kName, iStatus, "ax_GetAttrData", kSrc, __LINE__);
        return 35;
      }
      long iDirection = 0;
      long iFirst = 0;
      long iSecond = 0;
      double dGap = 0.0;
      // A short item would hand out entries that were never stored.
      if (kfx_sscanf4(zText.Get(), "%ld%ld%ld%lf", &iDirection, &iFirst, &iSecond, &dGap) != 4) {
        ax_ReportError(kName, 36, "ax_sscanf", kSrc, __LINE__);
        return 36;
      }
      zDirections.Get()[i] = static_cast<int>(iDirection);
      zPairs.Get()[2 * i] = static_cast<int>(iFirst);
      zPairs.Get()[2 * i + 1] = static_cast<int>(iSecond);
      zGaps.Get()[i] = dGap;
    }
    if (paiDirection != nullptr) *paiDirection = zDirections.Release();
    if (paiIndexPair != nullptr) *paiIndexPair = zPairs.Release();
    if (padGap != nullptr) *padGap = zGaps.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacePatchG0_cpp::kName, ck_GetErrorInfoSurfacePatchG0_cpp::kSrc)
}
