// Reading back SurfacesDuplicate check errors.
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorSurfacesDuplicate.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoSurfacesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoSurfacesDuplicate";
constexpr const char* kName = "ck_GetErrorInfoSurfacesDuplicate";
}  // namespace ck_GetErrorInfoSurfacesDuplicate_cpp

int ck_GetErrorInfoSurfacesDuplicate(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoSurfacesDuplicate_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkSurfacesDuplicate, 1, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoSurfacesDuplicate_cpp::kName, ck_GetErrorInfoSurfacesDuplicate_cpp::kSrc)
}
