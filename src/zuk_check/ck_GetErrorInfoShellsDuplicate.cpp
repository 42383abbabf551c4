// Reading back ShellsDuplicate check errors.
#include "zuk_check/ck_GetErrorInfoShellsDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorShellsDuplicate.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoShellsDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoShellsDuplicate";
constexpr const char* kName = "ck_GetErrorInfoShellsDuplicate";
}  // namespace ck_GetErrorInfoShellsDuplicate_cpp

int ck_GetErrorInfoShellsDuplicate(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoShellsDuplicate_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkShellsDuplicate, 1, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoShellsDuplicate_cpp::kName, ck_GetErrorInfoShellsDuplicate_cpp::kSrc)
}
