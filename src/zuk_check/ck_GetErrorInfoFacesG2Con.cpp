// Reading back FacesG2Con check errors.
#include "zuk_check/ck_GetErrorInfoFacesG2Con.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorFacesG2Con.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacesG2Con_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacesG2Con";
constexpr const char* kName = "ck_GetErrorInfoFacesG2Con";
}  // namespace ck_GetErrorInfoFacesG2Con_cpp

int ck_GetErrorInfoFacesG2Con(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdGap, double* pdParam) {
  using namespace ck_GetErrorInfoFacesG2Con_cpp;
  try {
    if (ppzEdge == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorTypedElements(kName, kSrc, pzAttr, kCkFacesG2Con, {AX_EDGE_TYPE}, &vecElement);
        iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(vecElement[0]);
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iStatus != 0) return iStatus;
    if (nItem != 1) {
      ax_ReportError(kName, 32, "Illegal attribute data", kSrc, __LINE__);
      return 32;
    }
    if (pdGap == nullptr && pdParam == nullptr) return 0;
    double dParam = 0.0;
    double dGap = 0.0;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 32, &dParam, &dGap); iStatus != 0) return iStatus;
    if (pdGap != nullptr) *pdGap = dGap;
    if (pdParam != nullptr) *pdParam = dParam;
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFacesG2Con_cpp::kName, ck_GetErrorInfoFacesG2Con_cpp::kSrc)
}
