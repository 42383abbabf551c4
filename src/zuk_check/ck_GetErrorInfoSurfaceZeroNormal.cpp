// Reading back the SurfaceZeroNormal check-error attribute.
#include "zuk_check/ck_GetErrorInfoSurfaceZeroNormal.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoSurfaceUvParallel.h"
#include "zuk_check/ck_SetErrorSurfaceZeroNormal.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceZeroNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceZeroNormal";
constexpr const char* kName = "ck_GetErrorInfoSurfaceZeroNormal";
}  // namespace ck_GetErrorInfoSurfaceZeroNormal_cpp

int ck_GetErrorInfoSurfaceZeroNormal(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPoint, double** padPoint,
                                     double** padAngle) {
  using namespace ck_GetErrorInfoSurfaceZeroNormal_cpp;
  try {
    if (ppzTSur == nullptr || (padPoint != nullptr && padAngle == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    // This category numbers the common element steps 2 to 5.
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkSurfaceZeroNormal, 1, 1, &vecElement);
        iCode != 0)
      return iCode < 20 ? iCode - 9 : iCode - 17;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_TSUR_TYPE, 6, 7); iCode != 0)
      return iCode;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 11, &nItem); iCode != 0) return iCode;
    if (nItem < 2) {
      ax_ReportError(kName, 12, "Inconsistent data length", kSrc, __LINE__);
      return 12;
    }
    char acItem[kCkItemSize + 1] = {};
    if (const int iCode = ck_ReadErrorItem(kName, kSrc, pzAttr, 0, 13, acItem); iCode != 0) return iCode;
    int nPoint = 0;
    if (!CkItemScanner(acItem).Int(&nPoint)) {
      ax_ReportError(kName, 13, "ax_sscanf", kSrc, __LINE__);
      return 13;
    }
    if (static_cast<long long>(nPoint) + 1 != nItem) {
      ax_ReportError(kName, 14, "Inconsistent data length", kSrc, __LINE__);
      return 14;
    }
    if (pnPoint != nullptr) *pnPoint = nPoint;
    if (padPoint == nullptr) return 0;
    return ck_ReadSurfacePointItems(kName, kSrc, pzAttr, nPoint, {21, 22, 23}, padPoint, padAngle);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceZeroNormal_cpp::kName, ck_GetErrorInfoSurfaceZeroNormal_cpp::kSrc)
}
