// Reading back SurfaceSmallKnotGap check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceSmallKnotGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceSmallKnotGap.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ck_GetErrorInfoSurfaceSmallKnotGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceSmallKnotGap";
constexpr const char* kName = "ck_GetErrorInfoSurfaceSmallKnotGap";

// Items iFirst .. iFirst + nGap - 1 into caller-owned index and gap arrays;
// codes iCode (indices), iCode + 1 (gaps), iCode + 2 (an item).
int st_ReadGaps(_AX_ATTRIBUTE* pzAttr, int iFirst, int nGap, int iCode, int** paiIndex, double** padGap) {
  std::vector<int> vecIndex(static_cast<std::size_t>(nGap));
  std::vector<double> vecGap(static_cast<std::size_t>(nGap));
  for (int i = 0; i < nGap; ++i)
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, iFirst + i, iCode + 2, &vecIndex[i], &vecGap[i]);
        iStatus != 0)
      return iStatus;
  int* aiIndex = nullptr;
  double* adGap = nullptr;
  if (const int iStatus = ck_HandOutArray(kName, kSrc, vecIndex, iCode, &aiIndex); iStatus != 0) return iStatus;
  if (const int iStatus = ck_HandOutArray(kName, kSrc, vecGap, iCode + 1, &adGap); iStatus != 0) {
    ax_free(&aiIndex);
    return iStatus;
  }
  *paiIndex = aiIndex;
  *padGap = adGap;
  return 0;
}
}  // namespace ck_GetErrorInfoSurfaceSmallKnotGap_cpp

int ck_GetErrorInfoSurfaceSmallKnotGap(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnU, int** paiU, double** padU,
                                       int* pnV, int** paiV, double** padV) {
  using namespace ck_GetErrorInfoSurfaceSmallKnotGap_cpp;
  try {
    if (ppzTSur == nullptr || pnU == nullptr || pnV == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pnU = *pnV = 0;
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfaceSmallKnotGap, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem <= 1) {
      ax_ReportError(kName, 32, "Inconsistent data length", kSrc, __LINE__);
      return 32;
    }
    int nU = 0;
    int nV = 0;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &nU, &nV); iStatus != 0) return iStatus;
    if (nU < 0 || nV < 0 || static_cast<long long>(nU) + nV + 1 != nItem) {
      ax_ReportError(kName, 34, "Inconsistent crease number", kSrc, __LINE__);
      return 34;
    }
    *pnU = nU;
    *pnV = nV;
    if (paiU != nullptr && padU != nullptr)
      if (const int iStatus = st_ReadGaps(pzAttr, 1, nU, 41, paiU, padU); iStatus != 0) return iStatus;
    if (paiV != nullptr && padV != nullptr)
      if (const int iStatus = st_ReadGaps(pzAttr, 1 + nU, nV, 51, paiV, padV); iStatus != 0) return iStatus;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfaceSmallKnotGap_cpp::kName, ck_GetErrorInfoSurfaceSmallKnotGap_cpp::kSrc)
}
