// Reading back SurfaceTwist check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceTwist.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceTwist.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ck_GetErrorInfoSurfaceTwist_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceTwist";
}  // namespace ck_GetErrorInfoSurfaceTwist_cpp

int ck_GetErrorInfoSurfaceTwist(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiU, int** paiV,
                                double** padAngle) {
  using namespace ck_GetErrorInfoSurfaceTwist_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceTwist";
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 2;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfaceTwist, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    if (pnCount == nullptr && paiU == nullptr && paiV == nullptr && padAngle == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem < 1) {
      ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
      return 32;
    }
    std::vector<int> vecU(static_cast<std::size_t>(nItem));
    std::vector<int> vecV(static_cast<std::size_t>(nItem));
    std::vector<double> vecAngle(static_cast<std::size_t>(nItem));
    for (int i = 0; i < nItem; ++i)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, i, 41, &vecU[i], &vecV[i], &vecAngle[i]);
          iStatus != 0)
        return iStatus;
    int* aiU = nullptr;
    int* aiV = nullptr;
    double* adAngle = nullptr;
    if (paiU != nullptr && ck_HandOutArray(kName, kSrc, vecU, 33, &aiU) != 0) return 33;
    if (paiV != nullptr && ck_HandOutArray(kName, kSrc, vecV, 34, &aiV) != 0) {
      ax_free(&aiU);
      return 34;
    }
    if (padAngle != nullptr && ck_HandOutArray(kName, kSrc, vecAngle, 35, &adAngle) != 0) {
      ax_free(&aiU);
      ax_free(&aiV);
      return 35;
    }
    if (pnCount != nullptr) *pnCount = nItem;
    if (paiU != nullptr) *paiU = aiU;
    if (paiV != nullptr) *paiV = aiV;
    if (padAngle != nullptr) *padAngle = adAngle;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
