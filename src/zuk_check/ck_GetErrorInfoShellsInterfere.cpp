// Reading back ShellsInterfere check errors of both kinds.
#include "zuk_check/ck_GetErrorInfoShellsInterfere.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorShellsInterfere.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoShellsInterfere_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoShellsInterfere";
constexpr const char* kName = "ck_GetErrorInfoShellsInterfere";
}  // namespace ck_GetErrorInfoShellsInterfere_cpp

int ck_GetErrorInfoShellsInterfere(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell1, _AX_SHELL** ppzShell2,
                                   _AX_FACE** apFacePair, double* adValue) {
  using namespace ck_GetErrorInfoShellsInterfere_cpp;
  try {
    // The shell outputs are required: a null one is refused, not written through.
    if (ppzShell1 == nullptr || ppzShell2 == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    std::vector<void*> vecElement;
    if (const int iStatus = ck_GetErrorElementsWithCodes(kName, kSrc, pzAttr, kCkShellsInterfereInVolume,
                                                         kCkShellsInBodyInterfere, {}, &vecElement);
        iStatus != 0)
      return iStatus;
    const std::size_t nElement = vecElement.size();
    if (nElement < 2 || nElement > 4) {
      ax_ReportError(kName, 31, "internal error", kSrc, __LINE__);
      return 31;
    }
    *ppzShell1 = static_cast<_AX_SHELL*>(vecElement[0]);
    *ppzShell2 = static_cast<_AX_SHELL*>(vecElement[nElement == 2 ? 1 : 2]);
    if (apFacePair != nullptr && nElement > 2) {
      apFacePair[0] = static_cast<_AX_FACE*>(vecElement[1]);
      apFacePair[1] = static_cast<_AX_FACE*>(vecElement[nElement == 4 ? 3 : 1]);
    }
    if (adValue == nullptr) return 0;
    double adRead[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < 5; ++i)
      if (const int iStatus = ck_ScanErrorItem(kName, kSrc, pzAttr, i, 33, &adRead[i]); iStatus != 0) return iStatus;
    for (int i = 0; i < 5; ++i) adValue[i] = adRead[i];
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoShellsInterfere_cpp::kName, ck_GetErrorInfoShellsInterfere_cpp::kSrc)
}

int ck_GetErrorInfoShellsInterfereInVolume(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell1, _AX_SHELL** ppzShell2,
                                           _AX_FACE** apFacePair, double* adValue) {
  return ck_GetErrorInfoShellsInterfere(pzAttr, ppzShell1, ppzShell2, apFacePair, adValue);
}

int ck_GetErrorInfoShellsInBodyInterfere(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell1, _AX_SHELL** ppzShell2,
                                         _AX_FACE** apFacePair, double* adValue) {
  return ck_GetErrorInfoShellsInterfere(pzAttr, ppzShell1, ppzShell2, apFacePair, adValue);
}
