// Reading back CurvesDuplicateExactly check errors.
#include "zuk_check/ck_GetErrorInfoCurvesDuplicateExactly.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurvesDuplicateExactly.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurvesDuplicateExactly_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurvesDuplicateExactly";
constexpr const char* kName = "ck_GetErrorInfoCurvesDuplicateExactly";
}  // namespace ck_GetErrorInfoCurvesDuplicateExactly_cpp

int ck_GetErrorInfoCurvesDuplicateExactly(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoCurvesDuplicateExactly_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkCurvesDuplicateExactly, 0, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurvesDuplicateExactly_cpp::kName, ck_GetErrorInfoCurvesDuplicateExactly_cpp::kSrc)
}
