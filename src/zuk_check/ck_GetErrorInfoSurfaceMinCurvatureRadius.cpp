// Reading back SurfaceMinCurvatureRadius check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceMinCurvatureRadius.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceMinCurvatureRadius.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceMinCurvatureRadius_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceMinCurvatureRadius";
}  // namespace ck_GetErrorInfoSurfaceMinCurvatureRadius_cpp

int ck_GetErrorInfoSurfaceMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, double* pdRadius, double* pdU,
                                             double* pdV) {
  using namespace ck_GetErrorInfoSurfaceMinCurvatureRadius_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceMinCurvatureRadius";
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfaceMinCurvatureRadius, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    if (pdRadius == nullptr && pdU == nullptr && pdV == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
      return 32;
    }
    double adValue[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &adValue[0], &adValue[1], &adValue[2]);
        iStatus != 0)
      return iStatus;
    if (pdRadius != nullptr) *pdRadius = adValue[0];
    if (pdU != nullptr) *pdU = adValue[1];
    if (pdV != nullptr) *pdV = adValue[2];
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
