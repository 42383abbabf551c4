// Reading back SurfaceInflection check errors.
#include "zuk_check/ck_GetErrorInfoSurfaceInflection.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfaceInflection.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfaceInflection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfaceInflection";
}  // namespace ck_GetErrorInfoSurfaceInflection_cpp

int ck_GetErrorInfoSurfaceInflection(_AX_ATTRIBUTE* pzAttr, _AX_TSUR** ppzTSur, int* pnPatch, int* piU, int* piV,
                                     int* piSecond, int* pnPoint) {
  using namespace ck_GetErrorInfoSurfaceInflection_cpp;
  constexpr const char* kName = "ck_GetErrorInfoSurfaceInflection";
  try {
    if (ppzTSur == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    if (pnPatch != nullptr) *pnPatch = 0;
    if (piU != nullptr) *piU = -1;
    if (piV != nullptr) *piV = -1;
    std::vector<void*> vecElement;
    if (const int iStatus =
            ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkSurfaceInflection, {AX_TSUR_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    int aiValue[5] = {0, -1, -1, 0, 0};
    int* const apOut[5] = {pnPatch, piU, piV, piSecond, pnPoint};
    if (pnPatch != nullptr || piU != nullptr || piV != nullptr || piSecond != nullptr || pnPoint != nullptr) {
      int nItem = 0;
      if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
      if (nItem != 1) {
        ax_ReportError(kName, 32, "Invalid data length", kSrc, __LINE__);
        return 32;
      }
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, &aiValue[0], &aiValue[1], &aiValue[2],
                                               &aiValue[3], &aiValue[4]);
          iStatus != 0)
        return iStatus;
    }
    *ppzTSur = static_cast<_AX_TSUR*>(vecElement[0]);
    for (int i = 0; i < 5; ++i)
      if (apOut[i] != nullptr) *apOut[i] = aiValue[i];
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
