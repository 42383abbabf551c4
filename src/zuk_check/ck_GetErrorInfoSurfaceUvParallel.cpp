// Reading back the SurfaceUvParallel check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceUvParallel.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceUvParallel.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceUvParallel_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceUvParallel";
constexpr const char* kName = "ck_GetErrorInfoSurfaceUvParallel";
}  // namespace ck_GetErrorInfoSurfaceUvParallel_cpp

int ck_ReadSurfacePointItems(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, int nPoint,
                             const int (&aiCode)[3], double** padPoint, double** padAngle) {
  KutAutoPtr<double> zPoint;
  KutAutoPtr<double> zAngle;
  const auto nSize = static_cast<std::size_t>(nPoint);
  if (ax_calloc(2 * nSize, sizeof(double), &zPoint.Ref()) != 0) {
    ax_ReportError(acName, aiCode[0], "ax_calloc", acSrc, __LINE__);
    return aiCode[0];
  }
  if (ax_calloc(nSize, sizeof(double), &zAngle.Ref()) != 0) {
    ax_ReportError(acName, aiCode[1], "ax_calloc", acSrc, __LINE__);
    return aiCode[1];
  }
  for (int i = 0; i < nPoint; ++i) {
    double* const ad = zPoint.Get() + 2 * static_cast<std::ptrdiff_t>(i);
    if (const int iCode =
            ck_ReadErrorReals(acName, acSrc, pzAttr, 1 + i, aiCode[2], aiCode[2], {&ad[0], &ad[1], &zAngle.Get()[i]});
        iCode != 0)
      return iCode;
  }
  if (padPoint != nullptr) *padPoint = zPoint.Release();
  if (padAngle != nullptr) *padAngle = zAngle.Release();
  return 0;
}

int ck_GetErrorInfoSurfaceUvParallel(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPoint, double** padPoint,
                                     double** padAngle) {
  using namespace ck_GetErrorInfoSurfaceUvParallel_cpp;
  try {
    if (const int iCode =
            ck_GetErrorToleratedElement(kName, kSrc, pzAttr, kCkSurfaceUvParallel, AX_TSUR_TYPE, ppzTSur);
        iCode != 0)
      return iCode;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem < 2) {
      ax_ReportError(kName, 34, "Inconsistent data length", kSrc, __LINE__);
      return 34;
    }
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 32, acItem); iCode != 0) return iCode;
    int nPoint = 0;
    if (!CkItemScanner(acItem).Int(&nPoint)) {
      ax_ReportError(kName, 32, "ax_sscanf", kSrc, __LINE__);
      return 32;
    }
    if (static_cast<long long>(nPoint) + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent singular point number", kSrc, __LINE__);
      return 34;
    }
    if (pnPoint != nullptr) *pnPoint = nPoint;
    if (padPoint == nullptr && padAngle == nullptr) return 0;
    return ck_ReadSurfacePointItems(kName, kSrc, pzAttr, nPoint, {41, 42, 43}, padPoint, padAngle);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceUvParallel_cpp::kName, ck_GetErrorInfoSurfaceUvParallel_cpp::kSrc)
}
