// Reading back CurvesDuplicate check errors.
#include "zuk_check/ck_GetErrorInfoCurvesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_check/ck_SetErrorCurvesDuplicate.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoCurvesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoCurvesDuplicate";
constexpr const char* kName = "ck_GetErrorInfoCurvesDuplicate";
}  // namespace ck_GetErrorInfoCurvesDuplicate_cpp

int ck_GetErrorInfoCurvesDuplicate(_AX_ATTRIBUTE* pzAttr, int* pnCount, void*** papElement) {
  using namespace ck_GetErrorInfoCurvesDuplicate_cpp;
  try {
    return ck_GetErrorGroup(kName, kSrc, pzAttr, kCkCurvesDuplicate, 1, pnCount, papElement);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoCurvesDuplicate_cpp::kName, ck_GetErrorInfoCurvesDuplicate_cpp::kSrc)
}
