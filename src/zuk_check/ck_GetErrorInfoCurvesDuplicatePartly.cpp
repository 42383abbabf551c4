// Reading back CurvesDuplicatePartly check errors.
#include "zuk_check/ck_GetErrorInfoCurvesDuplicatePartly.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurvesDuplicatePartly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurvesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurvesDuplicatePartly";
constexpr const char* kName = "ck_GetErrorInfoCurvesDuplicatePartly";
}  // namespace ck_GetErrorInfoCurvesDuplicatePartly_cpp

int ck_GetErrorInfoCurvesDuplicatePartly(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge1, _AX_EDGE** ppzEdge2,
                                         double* pdLength1, double* adRange1, double* pdLength2, double* adRange2) {
  using namespace ck_GetErrorInfoCurvesDuplicatePartly_cpp;
  try {
    if (ppzEdge1 == nullptr || ppzEdge2 == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorElementsWithCodes(kName, kSrc, pzAttr, kCkCurvesDuplicatePartly, -1, {2, 3, 4}, &vecElement);
        iStatus != 0)
      return iStatus;
    if (vecElement.size() != 2) {
      ax_ReportError(kName, 5, "Illegal related element!", kSrc, __LINE__);
      return 5;
    }
    for (void* pElement : vecElement)
      if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, pElement, AX_EDGE_TYPE, 6, 7); iStatus != 0)
        return iStatus;
    *ppzEdge1 = static_cast<_AX_EDGE*>(vecElement[0]);
    *ppzEdge2 = static_cast<_AX_EDGE*>(vecElement[1]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 11, &nItem); iStatus != 0) return iStatus;
    if (nItem != 2) {
      ax_ReportError(kName, 12, "Inconsistent data length", kSrc, __LINE__);
      return 12;
    }
    if (pdLength1 != nullptr && adRange1 != nullptr)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 13, pdLength1, &adRange1[0], &adRange1[1]);
          iStatus != 0)
        return iStatus;
    if (pdLength2 != nullptr && adRange2 != nullptr)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 1, 14, pdLength2, &adRange2[0], &adRange2[1]);
          iStatus != 0)
        return iStatus;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurvesDuplicatePartly_cpp::kName, ck_GetErrorInfoCurvesDuplicatePartly_cpp::kSrc)
}
