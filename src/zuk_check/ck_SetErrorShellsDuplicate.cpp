// Recording ShellsDuplicate check errors.
#include "zuk_check/ck_SetErrorShellsDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorShellsDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorShellsDuplicate";
constexpr const char* kName = "ck_SetErrorShellsDuplicate";
}  // namespace ck_SetErrorShellsDuplicate_cpp

int ck_SetErrorShellsDuplicate(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorShellsDuplicate_cpp;
  try {
    return ck_SetErrorElementPair(kName, kSrc, kCkShellsDuplicate, pzShell1, pzShell2, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorShellsDuplicate_cpp::kName, ck_SetErrorShellsDuplicate_cpp::kSrc)
}
