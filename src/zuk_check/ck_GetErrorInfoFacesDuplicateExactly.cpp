// Reading back FacesDuplicateExactly check errors.
#include "zuk_check/ck_GetErrorInfoFacesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorFacesDuplicateExactly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoFacesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoFacesDuplicateExactly";
constexpr const char* kName = "ck_GetErrorInfoFacesDuplicateExactly";
}  // namespace ck_GetErrorInfoFacesDuplicateExactly_cpp

int ck_GetErrorInfoFacesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoFacesDuplicateExactly_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkFacesDuplicateExactly, 1, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoFacesDuplicateExactly_cpp::kName, ck_GetErrorInfoFacesDuplicateExactly_cpp::kSrc)
}
