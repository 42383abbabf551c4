// Recording FacesDuplicateExactly check errors, one attribute per group.
#include "zuk_check/ck_SetErrorFacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_DuplicateGroupMerge.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFacesDuplicateExactly";
constexpr const char* kName = "ck_SetErrorFacesDuplicateExactly";
}  // namespace ck_SetErrorFacesDuplicateExactly_cpp

int ck_SetErrorFacesDuplicateExactly(_AX_FACE* pzFace1, _AX_FACE* pzFace2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFacesDuplicateExactly_cpp;
  try {
    constexpr int kCodes[10] = {1, 2, 11, 12, 13, 21, 22, 23, 31, 32};
    return ck_MergeDuplicateGroup(kName, kSrc, kCkFacesDuplicateExactly, AX_FACE_TYPE, kCodes, pzFace1, pzFace2,
                                  ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorFacesDuplicateExactly_cpp::kName, ck_SetErrorFacesDuplicateExactly_cpp::kSrc)
}
