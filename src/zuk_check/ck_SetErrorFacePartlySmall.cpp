// Recording FacePartlySmall check errors.
#include "zuk_check/ck_SetErrorFacePartlySmall.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CurvePairError.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorFacePartlySmall_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorFacePartlySmall";
}  // namespace ck_SetErrorFacePartlySmall_cpp

int ck_SetErrorFacePartlySmall(_AX_UVCRV* pzFirst, _AX_UVCRV* pzSecond, int nPoint, const double* adPoint,
                               _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorFacePartlySmall_cpp;
  constexpr const char* kName = "ck_SetErrorFacePartlySmall";
  try {
    if (pzFirst == nullptr || pzSecond == nullptr || (nPoint > 0 && adPoint == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkErrorItems zItems;
    for (int i = 0; i < nPoint; ++i) zItems.AddReals({adPoint[2 * i], adPoint[2 * i + 1]});
    return ck_SetCurvePairError(kName, kSrc, kCkFacePartlySmall, pzFirst, pzSecond, zItems, {21, 22, 23, 25, 26, 33},
                                ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
