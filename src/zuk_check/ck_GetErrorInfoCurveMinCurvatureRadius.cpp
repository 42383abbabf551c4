// Reading back CurveMinCurvatureRadius check errors.
#include "zuk_check/ck_GetErrorInfoCurveMinCurvatureRadius.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurveMinCurvatureRadius.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurveMinCurvatureRadius_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurveMinCurvatureRadius";
}  // namespace ck_GetErrorInfoCurveMinCurvatureRadius_cpp

int ck_GetErrorInfoCurveMinCurvatureRadius(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdRadius,
                                           double* pdParam) {
  using namespace ck_GetErrorInfoCurveMinCurvatureRadius_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveMinCurvatureRadius";
  try {
    if (ppzEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkCurveMinCurvatureRadius, {AX_EDGE_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    if (pdRadius == nullptr && pdParam == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
      return 32;
    }
    double dRadius = 0.0;
    double dParam = 0.0;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &dRadius, &dParam); iStatus != 0)
      return iStatus;
    if (pdRadius != nullptr) *pdRadius = dRadius;
    if (pdParam != nullptr) *pdParam = dParam;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
