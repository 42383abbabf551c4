// Reading back CurveSmallKnotGap check errors.
#include "zuk_check/ck_GetErrorInfoCurveSmallKnotGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurveKnotVector.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurveSmallKnotGap.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ck_GetErrorInfoCurveSmallKnotGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveSmallKnotGap";
constexpr const char* kName = "ck_GetErrorInfoCurveSmallKnotGap";

// Gap k is knot[k] - knot[k - 1]: the index must name an inner upper knot.
bool st_IsUpperKnot(int k, std::size_t nKnot) { return k >= 1 && static_cast<std::size_t>(k) < nKnot; }
}  // namespace ck_GetErrorInfoCurveSmallKnotGap_cpp

int ck_GetErrorInfoCurveSmallKnotGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnCount, int** paiIndex,
                                     double** padGap) {
  using namespace ck_GetErrorInfoCurveSmallKnotGap_cpp;
  try {
    if (ppzEdge == nullptr || pnCount == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pnCount = 0;
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkCurveSmallKnotGap, {AX_EDGE_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    *pnCount = nItem;
    if (paiIndex == nullptr && padGap == nullptr) return 0;
    std::vector<int> vecIndex(static_cast<std::size_t>(nItem));
    for (int i = 0; i < nItem; ++i)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, i, 33, &vecIndex[i]); iStatus != 0) return iStatus;
    std::vector<double> vecGap;
    if (padGap != nullptr) {
      std::vector<double> vecKnot;
      if (const int iStatus = ck_GetCurveKnotVector(kName, kSrc, *ppzEdge, 41, &vecKnot); iStatus != 0) return iStatus;
      for (const int k : vecIndex) {
        if (!st_IsUpperKnot(k, vecKnot.size())) {
          ax_ReportError(kName, 44, "Invalid knot index", kSrc, __LINE__);
          return 44;
        }
        vecGap.push_back(vecKnot[k] - vecKnot[k - 1]);
      }
    }
    int* aiIndex = nullptr;
    if (paiIndex != nullptr) {
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecIndex, 32, &aiIndex); iStatus != 0) return iStatus;
    }
    if (padGap != nullptr) {
      double* adGap = nullptr;
      if (const int iStatus = ck_HandOutArray(kName, kSrc, vecGap, 45, &adGap); iStatus != 0) {
        ax_free(&aiIndex);
        return iStatus;
      }
      *padGap = adGap;
    }
    if (paiIndex != nullptr) *paiIndex = aiIndex;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurveSmallKnotGap_cpp::kName, ck_GetErrorInfoCurveSmallKnotGap_cpp::kSrc)
}

int ck_GetErrorInfoCurveSmallKnotGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnCount, int** paiIndex) {
  return ck_GetErrorInfoCurveSmallKnotGap(pzAttr, ppzEdge, pnCount, paiIndex, nullptr);
}
