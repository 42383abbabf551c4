// Reading back SurfacePatchSmallArea check errors.
#include "zuk_check/ck_GetErrorInfoSurfacePatchSmallArea.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfacePatchSmallArea.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacePatchSmallArea_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacePatchSmallArea";
constexpr const char* kName = "ck_GetErrorInfoSurfacePatchSmallArea";
}  // namespace ck_GetErrorInfoSurfacePatchSmallArea_cpp

int ck_GetErrorInfoSurfacePatchSmallArea(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnCount, int** paiU,
                                         int** paiV, double** padArea) {
  using namespace ck_GetErrorInfoSurfacePatchSmallArea_cpp;
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfacePatchSmallArea, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    if (pnCount == nullptr && paiU == nullptr && paiV == nullptr && padArea == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem <= 0) {
      ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
      return 32;
    }
    std::vector<int> vecU(static_cast<std::size_t>(nItem));
    std::vector<int> vecV(static_cast<std::size_t>(nItem));
    std::vector<double> vecArea(static_cast<std::size_t>(nItem));
    for (int i = 0; i < nItem; ++i)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, i, 41, &vecU[i], &vecV[i], &vecArea[i]);
          iStatus != 0)
        return iStatus;
    KutAutoPtr<int> zU;
    KutAutoPtr<int> zV;
    KutAutoPtr<double> zArea;
    if (paiU != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecU, 33, &zU.Ref()); iStatus != 0) return iStatus;
    if (paiV != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecV, 34, &zV.Ref()); iStatus != 0) return iStatus;
    if (padArea != nullptr)
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecArea, 35, &zArea.Ref()); iStatus != 0) return iStatus;
    if (pnCount != nullptr) *pnCount = nItem;
    if (paiU != nullptr) *paiU = zU.Release();
    if (paiV != nullptr) *paiV = zV.Release();
    if (padArea != nullptr) *padArea = zArea.Release();
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacePatchSmallArea_cpp::kName, ck_GetErrorInfoSurfacePatchSmallArea_cpp::kSrc)
}
