// Reading back the SurfacePatchG2 check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacePatchG2_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacePatchG2";
constexpr const char* kName = "ck_GetErrorInfoSurfacePatchG2";

// One item "%5ld%25.16E%25.16E" into entry i of the three arrays.
int st_ReadItem(_AX_ATTRIBUTE* pzAttr, int i, int* aiDirection, double* adParameter, double* adGap) {
  KutAutoPtr<char> zText;
  if (const int iStatus = ax_GetAttrData(pzAttr, i, &zText.Ref()); iStatus != 0 || zText.Get() == nullptr) {
    ax_ReportError(kName, iStatus, "ax_GetAttrData", kSrc, __LINE__);
    return 33;
  }
  long iDirection = 0;
  double dParameter = 0.0;
  double dGap = 0.0;
  // A short item would leave its entry unset: refuse it rather than hand out
  // values that were never stored.
  if (kfx_sscanf3(zText.Get(), "%ld%lf%lf", &iDirection, &dParameter, &dGap) != 3) {
    ax_ReportError(kName, 34, "ax_sscanf", kSrc, __LINE__);
    return 34;
  }
  aiDirection[i] = iDirection != 0 ? 1 : 0;
  adParameter[i] = dParameter;
  adGap[i] = dGap;
  return 0;
}
}  // namespace ck_GetErrorInfoSurfacePatchG2_cpp

int ck_GetErrorInfoSurfacePatchG2(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiDirection,
                                  double** padParameter, double** padGap) {
  using namespace ck_GetErrorInfoSurfacePatchG2_cpp;
  try {
    int nItem = 0;
    if (const int iCode = ck_GetErrorTSurAndItemCount(kName, kSrc, pzAttr, kCkSurfacePatchG2, ppzTSur, &nItem); iCode != 0)
      return iCode;
    if (nItem < 1) {
      ax_ReportError(kName, 32, "No Gap error", kSrc, __LINE__);
      return 32;
    }
    if (pnCount != nullptr) *pnCount = nItem;
    if (paiDirection == nullptr && padParameter == nullptr && padGap == nullptr) return 0;
    const auto nSize = static_cast<std::size_t>(nItem);
    KutAutoPtr<int> zDirections;
    KutAutoPtr<double> zParameters;
    KutAutoPtr<double> zGaps;
    if (ax_calloc(nSize, sizeof(int), &zDirections.Ref()) != 0) {
      ax_ReportError(kName, 31, "ax_calloc", kSrc, __LINE__);
      return 31;
    }
    if (ax_calloc(nSize, sizeof(double), &zParameters.Ref()) != 0) {
      ax_ReportError(kName, 32, "ax_calloc", kSrc, __LINE__);
      return 32;
    }
    if (ax_calloc(nSize, sizeof(double), &zGaps.Ref()) != 0) {
      ax_ReportError(kName, 33, "ax_calloc", kSrc, __LINE__);
      return 33;
    }
    for (int i = 0; i < nItem; ++i)
      if (const int iStatus = st_ReadItem(pzAttr, i, zDirections, zParameters, zGaps); iStatus != 0) return iStatus;
    if (paiDirection != nullptr) *paiDirection = zDirections.Release();
    if (padParameter != nullptr) *padParameter = zParameters.Release();
    if (padGap != nullptr) *padGap = zGaps.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacePatchG2_cpp::kName, ck_GetErrorInfoSurfacePatchG2_cpp::kSrc)
}
