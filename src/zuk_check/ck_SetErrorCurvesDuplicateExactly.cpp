// Recording CurvesDuplicateExactly check errors, one attribute per group.
#include "zuk_check/ck_SetErrorCurvesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateGroupMerge.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurvesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurvesDuplicateExactly";
constexpr const char* kName = "ck_SetErrorCurvesDuplicateExactly";
}  // namespace ck_SetErrorCurvesDuplicateExactly_cpp

int ck_SetErrorCurvesDuplicateExactly(_AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurvesDuplicateExactly_cpp;
  try {
    constexpr int kCodes[10] = {1, 2, 11, 12, 15, 13, 14, 13, 3, 4};
    return ck_MergeDuplicateGroup(kName, kSrc, kCkCurvesDuplicateExactly, AX_EDGE_TYPE, kCodes, pzEdge1, pzEdge2,
                                  ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorCurvesDuplicateExactly_cpp::kName, ck_SetErrorCurvesDuplicateExactly_cpp::kSrc)
}
