// Recording SurfacesDuplicate check errors.
#include "zuk_check/ck_SetErrorSurfacesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfacesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacesDuplicate";
constexpr const char* kName = "ck_SetErrorSurfacesDuplicate";
}  // namespace ck_SetErrorSurfacesDuplicate_cpp

int ck_SetErrorSurfacesDuplicate(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacesDuplicate_cpp;
  try {
    return ck_SetErrorElementPair(kName, kSrc, kCkSurfacesDuplicate, pzTSur1, pzTSur2, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfacesDuplicate_cpp::kName, ck_SetErrorSurfacesDuplicate_cpp::kSrc)
}
