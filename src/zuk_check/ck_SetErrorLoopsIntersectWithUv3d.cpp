// Recording LoopsIntersectWithUv3d check errors.
#include "zuk_check/ck_SetErrorLoopsIntersectWithUv3d.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopsIntersectWithUv3d_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopsIntersectWithUv3d";
}  // namespace ck_SetErrorLoopsIntersectWithUv3d_cpp

int ck_SetErrorLoopsIntersectWithUv3d(_AX_UVCRV* pzFirst, _AX_UVCRV* pzSecond, int nPoint, const double* adPoint,
                                      const double* adSpace, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopsIntersectWithUv3d_cpp;
  constexpr const char* kName = "ck_SetErrorLoopsIntersectWithUv3d";
  try {
    if (nPoint > 0 && (adPoint == nullptr || adSpace == nullptr)) {
      ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
      return 11;
    }
    CkErrorItems zItems;
    for (int i = 0; i < nPoint; ++i) zItems.AddReals({adPoint[2 * i], adPoint[2 * i + 1]});
    if (nPoint > 0)
      for (int k = 0; k < 2; ++k) zItems.AddReals({adSpace[3 * k], adSpace[3 * k + 1], adSpace[3 * k + 2]});
    return ck_SetCurvePairError(kName, kSrc, kCkLoopsIntersectWithUv3d, pzFirst, pzSecond, zItems,
                                {1, 2, 3, 4, 5, 13}, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
