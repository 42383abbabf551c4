// Reading back ShellDisconnected check errors.
#include "zuk_check/ck_GetErrorInfoShellDisconnected.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorShellDisconnected.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoShellDisconnected_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoShellDisconnected";
constexpr const char* kName = "ck_GetErrorInfoShellDisconnected";
}  // namespace ck_GetErrorInfoShellDisconnected_cpp

int ck_GetErrorInfoShellDisconnected(_AX_ATTRIBUTE* pzAttr, _AX_SHELL** ppzShell) {
  using namespace ck_GetErrorInfoShellDisconnected_cpp;
  try {
    if (pzAttr == nullptr || ppzShell == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    void* pElement = nullptr;
    if (const int iStatus =
            ck_GetErrorRelatedElement(kName, kSrc, pzAttr, kCkShellDisconnected, AX_SHELL_TYPE, &pElement);
        iStatus != 0)
      return iStatus;
    *ppzShell = static_cast<_AX_SHELL*>(pElement);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoShellDisconnected_cpp::kName, ck_GetErrorInfoShellDisconnected_cpp::kSrc)
}
