// Recording SurfacesDuplicateExactly check errors, one attribute per group.
#include "zuk_check/ck_SetErrorSurfacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateGroupMerge.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfacesDuplicateExactly";
constexpr const char* kName = "ck_SetErrorSurfacesDuplicateExactly";
}  // namespace ck_SetErrorSurfacesDuplicateExactly_cpp

int ck_SetErrorSurfacesDuplicateExactly(_AX_TSUR* pzTSur1, _AX_TSUR* pzTSur2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfacesDuplicateExactly_cpp;
  try {
    constexpr int kCodes[10] = {1, 2, 11, 12, 15, 13, 14, 13, 3, 4};
    return ck_MergeDuplicateGroup(kName, kSrc, kCkSurfacesDuplicateExactly, AX_TSUR_TYPE, kCodes, pzTSur1, pzTSur2,
                                  ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorSurfacesDuplicateExactly_cpp::kName, ck_SetErrorSurfacesDuplicateExactly_cpp::kSrc)
}
