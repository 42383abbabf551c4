// Reading back SurfacesDuplicateExactly check errors.
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly";
constexpr const char* kName = "ck_GetErrorInfoSurfacesDuplicateExactly";
}  // namespace ck_GetErrorInfoSurfacesDuplicateExactly_cpp

int ck_GetErrorInfoSurfacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoSurfacesDuplicateExactly_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkSurfacesDuplicateExactly, 1, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacesDuplicateExactly_cpp::kName,
                   ck_GetErrorInfoSurfacesDuplicateExactly_cpp::kSrc)
}
