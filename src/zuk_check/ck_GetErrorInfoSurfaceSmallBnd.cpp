// Reading back SurfaceSmallBnd check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceSmallBnd.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceSmallBnd.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceSmallBnd_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceSmallBnd";
constexpr const char* kName = "ck_GetErrorInfoSurfaceSmallBnd";
}  // namespace ck_GetErrorInfoSurfaceSmallBnd_cpp

int ck_GetErrorInfoSurfaceSmallBnd(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* piUFlags, int* piVFlags,
                                   double** padLength) {
  using namespace ck_GetErrorInfoSurfaceSmallBnd_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfaceSmallBnd, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    if (piUFlags == nullptr && piVFlags == nullptr && padLength == nullptr) return 0;
    if (const int iStatus = ck_CheckErrorItemCount(kName, kSrc, pzAttr, 3); iStatus != 0) return iStatus;
    int aiFlags[2] = {0, 0};
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &aiFlags[0], &aiFlags[1]); iStatus != 0)
      return iStatus;
    if (piUFlags != nullptr) *piUFlags = aiFlags[0];
    if (piVFlags != nullptr) *piVFlags = aiFlags[1];
    if (padLength == nullptr) return 0;
    std::vector<double> vecLength(4, 0.0);
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 1, 33, &vecLength[0], &vecLength[1]); iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 2, 33, &vecLength[2], &vecLength[3]); iStatus != 0)
      return iStatus;
    return ck_HandOutArray(kName, kSrc, vecLength, 41, padLength);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceSmallBnd_cpp::kName, ck_GetErrorInfoSurfaceSmallBnd_cpp::kSrc)
}
