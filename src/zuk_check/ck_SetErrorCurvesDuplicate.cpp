// Recording CurvesDuplicate check errors.
#include "zuk_check/ck_SetErrorCurvesDuplicate.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorCurvesDuplicate_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorCurvesDuplicate";
constexpr const char* kName = "ck_SetErrorCurvesDuplicate";
}  // namespace ck_SetErrorCurvesDuplicate_cpp

int ck_SetErrorCurvesDuplicate(_AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorCurvesDuplicate_cpp;
  try {
    return ck_SetErrorElementPair(kName, kSrc, kCkCurvesDuplicate, pzEdge1, pzEdge2, ppzAttr);
  }
  KXU_CATCH_STATUS(ck_SetErrorCurvesDuplicate_cpp::kName, ck_SetErrorCurvesDuplicate_cpp::kSrc)
}
