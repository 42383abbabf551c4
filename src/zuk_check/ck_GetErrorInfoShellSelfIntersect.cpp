// Reading back ShellSelfIntersect check errors.
#include "zuk_check/ck_GetErrorInfoShellSelfIntersect.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorShellSelfIntersect.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoShellSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoShellSelfIntersect";
constexpr const char* kName = "ck_GetErrorInfoShellSelfIntersect";
}  // namespace ck_GetErrorInfoShellSelfIntersect_cpp

int ck_GetErrorInfoShellSelfIntersect(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell, _AX_FACE** ppzFace1,
                                      _AX_FACE** ppzFace2, double* pdDistance, double* adUv1, double* adUv2) {
  using namespace ck_GetErrorInfoShellSelfIntersect_cpp;
  try {
    if (ppzShell == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElements(kName, kSrc, pzAttr, kCkShellSelfIntersect, 2, 3, &vecElement);
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_SHELL_TYPE, 23, 24); iStatus != 0)
      return iStatus;
    for (std::size_t i = 1; i < vecElement.size(); ++i)
      if (const int iStatus = ck_CheckErrorElementType(kName, kSrc, vecElement[i], AX_FACE_TYPE, 23, 24); iStatus != 0)
        return iStatus;
    *ppzShell = static_cast<_AX_SHELL*>(vecElement[0]);
    if (ppzFace1 != nullptr) *ppzFace1 = static_cast<_AX_FACE*>(vecElement[1]);
    if (ppzFace2 != nullptr) *ppzFace2 = static_cast<_AX_FACE*>(vecElement.back());
    double adValue[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 5; ++i)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, i, 33, &adValue[i]); iStatus != 0) return iStatus;
    if (pdDistance != nullptr) *pdDistance = adValue[0];
    if (adUv1 != nullptr) {
      adUv1[0] = adValue[1];
      adUv1[1] = adValue[2];
    }
    if (adUv2 != nullptr) {
      adUv2[0] = adValue[3];
      adUv2[1] = adValue[4];
    }
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoShellSelfIntersect_cpp::kName, ck_GetErrorInfoShellSelfIntersect_cpp::kSrc)
}
