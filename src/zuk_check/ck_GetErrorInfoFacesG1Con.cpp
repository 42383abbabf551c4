// Reading back FacesG1Con check errors.
#include "zuk_check/ck_GetErrorInfoFacesG1Con.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorFacesG1Con.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacesG1Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacesG1Con";
constexpr const char* kName = "ck_GetErrorInfoFacesG1Con";
}  // namespace ck_GetErrorInfoFacesG1Con_cpp

int ck_GetErrorInfoFacesG1Con(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdAngle, double* pdParam,
                              double* adNormal) {
  using namespace ck_GetErrorInfoFacesG1Con_cpp;
  try {
    if (ppzEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkFacesG1Con, {AX_EDGE_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 3) {
      ax_ReportError(kName, 32, "Illegal attribute data", kSrc, __LINE__);
      return 32;
    }
    if (pdAngle != nullptr || pdParam != nullptr) {
      double adValue[2] = {0.0, 0.0};
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 32, &adValue[0], &adValue[1]); iStatus != 0)
        return iStatus;
      if (pdAngle != nullptr) *pdAngle = adValue[0];
      if (pdParam != nullptr) *pdParam = adValue[1];
    }
    if (adNormal == nullptr) return 0;
    for (int i = 0; i < 2; ++i)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, i + 1, 32, &adNormal[3 * i], &adNormal[3 * i + 1],
                                               &adNormal[3 * i + 2]);
          iStatus != 0)
        return iStatus;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFacesG1Con_cpp::kName, ck_GetErrorInfoFacesG1Con_cpp::kSrc)
}
