// Reading back ShellsDuplicateExactly check errors.
#include "zuk_check/ck_GetErrorInfoShellsDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorShellsDuplicateExactly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoShellsDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoShellsDuplicateExactly";
constexpr const char* kName = "ck_GetErrorInfoShellsDuplicateExactly";
}  // namespace ck_GetErrorInfoShellsDuplicateExactly_cpp

int ck_GetErrorInfoShellsDuplicateExactly(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoShellsDuplicateExactly_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkShellsDuplicateExactly, 1, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoShellsDuplicateExactly_cpp::kName, ck_GetErrorInfoShellsDuplicateExactly_cpp::kSrc)
}
