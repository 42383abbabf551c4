// Recording LoopsIntersect check errors.
#include "zuk_check/ck_SetErrorLoopsIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopsIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopsIntersect";
}  // namespace ck_SetErrorLoopsIntersect_cpp

int ck_SetErrorLoopsIntersect(_AX_UVCRV* pzFirst, _AX_UVCRV* pzSecond, int nPoint, const double* adPoint,
                              _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopsIntersect_cpp;
  constexpr const char* kName = "ck_SetErrorLoopsIntersect";
  try {
    if (nPoint > 0 && adPoint == nullptr) {
      ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
      return 11;
    }
    CkErrorItems zItems;
    for (int i = 0; i < nPoint; ++i) zItems.AddReals({adPoint[2 * i], adPoint[2 * i + 1]});
    return ck_SetCurvePairError(kName, kSrc, kCkLoopsIntersect, pzFirst, pzSecond, zItems, {1, 2, 3, 4, 5, 13},
                                ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
