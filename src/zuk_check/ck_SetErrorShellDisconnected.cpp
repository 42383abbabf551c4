// Recording ShellDisconnected check errors.
#include "zuk_check/ck_SetErrorShellDisconnected.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorShellDisconnected_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorShellDisconnected";
constexpr const char* kName = "ck_SetErrorShellDisconnected";
}  // namespace ck_SetErrorShellDisconnected_cpp

int ck_SetErrorShellDisconnected(_AX_SHELL* pzShell, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorShellDisconnected_cpp;
  try {
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    return ck_SetErrorOnElement(kName, kSrc, pzShell, kCkShellDisconnected, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorShellDisconnected_cpp::kName, ck_SetErrorShellDisconnected_cpp::kSrc)
}
