// Reading back EdgeUvGap check errors.
#include "zuk_check/ck_GetErrorInfoEdgeUvGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorEdgeUvGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeUvGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeUvGap";
constexpr const char* kName = "ck_GetErrorInfoEdgeUvGap";
}  // namespace ck_GetErrorInfoEdgeUvGap_cpp

int ck_GetErrorInfoEdgeUvGap(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, _AX_FACE** ppzFace, double* pdParam,
                             double* adPoint, double* pdGap) {
  using namespace ck_GetErrorInfoEdgeUvGap_cpp;
  try {
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkEdgeUvGap, 2, 2, &vecElement); iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_FACE_TYPE, 23, 24); iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, vecElement[1], AX_EDGE_TYPE, 25, 26); iStatus != 0)
      return iStatus;
    if (ppzFace != nullptr) *ppzFace = static_cast<_AX_FACE*>(vecElement[0]);
    if (ppzEdge != nullptr) *ppzEdge = static_cast<_AX_EDGE*>(vecElement[1]);
    if (pdParam == nullptr && adPoint == nullptr && pdGap == nullptr) return 0;
    int nItem = 0;
    if (const int iStatus = ck_GetErrorItemCount(kName, kSrc, pzAttr, 41, &nItem); iStatus != 0) return iStatus;
    if (nItem != 2) {
      ax_ReportError(kName, 42, "Invalid data length", kSrc, __LINE__);
      return 42;
    }
    double adValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 51, &adValue[0], &adValue[1]); iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, 1, 52, &adValue[2], &adValue[3], &adValue[4]);
        iStatus != 0)
      return iStatus;
    if (pdParam != nullptr) *pdParam = adValue[0];
    if (pdGap != nullptr) *pdGap = adValue[1];
    if (adPoint != nullptr)
      for (int i = 0; i < 3; ++i) adPoint[i] = adValue[2 + i];
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeUvGap_cpp::kName, ck_GetErrorInfoEdgeUvGap_cpp::kSrc)
}
