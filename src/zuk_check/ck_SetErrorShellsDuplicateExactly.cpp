// Recording ShellsDuplicateExactly check errors, one attribute per group.
#include "zuk_check/ck_SetErrorShellsDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateGroupMerge.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorShellsDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorShellsDuplicateExactly";
constexpr const char* kName = "ck_SetErrorShellsDuplicateExactly";
}  // namespace ck_SetErrorShellsDuplicateExactly_cpp

int ck_SetErrorShellsDuplicateExactly(_AX_SHELL* pzShell1, _AX_SHELL* pzShell2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorShellsDuplicateExactly_cpp;
  try {
    constexpr int kCodes[10] = {1, 2, 11, 12, 13, 21, 22, 23, 31, 32};
    return ck_MergeDuplicateGroup(kName, kSrc, kCkShellsDuplicateExactly, AX_SHELL_TYPE, kCodes, pzShell1, pzShell2,
                                  ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorShellsDuplicateExactly_cpp::kName, ck_SetErrorShellsDuplicateExactly_cpp::kSrc)
}
