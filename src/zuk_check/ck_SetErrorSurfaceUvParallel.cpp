// Recording SurfaceUvParallel check errors.
#include "zuk_check/ck_SetErrorSurfaceUvParallel.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceUvParallel_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceUvParallel";
}  // namespace ck_SetErrorSurfaceUvParallel_cpp

int ck_SetErrorSurfaceUvParallel(_AX_TSUR* pzTSur, int nPoint, const double* adPoint, const double* adAngle,
                                 _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceUvParallel_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceUvParallel";
  try {
    if (nPoint <= 0) {
      ax_ReportError(kName, 1, "No crease parameter", kSrc, __LINE__);
      return 1;
    }
    if (adPoint == nullptr || adAngle == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceUvParallel, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nPoint)});
    for (int i = 0; i < nPoint; ++i)
      zItems.AddReals({adPoint[2 * static_cast<std::ptrdiff_t>(i)], adPoint[2 * static_cast<std::ptrdiff_t>(i) + 1],
                       adAngle[i]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
