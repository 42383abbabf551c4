// Recording SurfacesDuplicatePartly check errors.
#include "zuk_check/ck_SetErrorSurfacesDuplicatePartly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateAreaPair.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfacesDuplicatePartly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacesDuplicatePartly";
constexpr const char* kName = "ck_SetErrorSurfacesDuplicatePartly";
}  // namespace ck_SetErrorSurfacesDuplicatePartly_cpp

int ck_SetErrorSurfacesDuplicatePartly(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, double dArea1, double dArea2,
                                       _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacesDuplicatePartly_cpp;
  try {
    return ck_SetErrorAreaPair(kName, kSrc, kCkSurfacesDuplicatePartly, "input surfaces are the same", pzTSur1, pzTSur2,
                               dArea1, dArea2, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfacesDuplicatePartly_cpp::kName, ck_SetErrorSurfacesDuplicatePartly_cpp::kSrc)
}
