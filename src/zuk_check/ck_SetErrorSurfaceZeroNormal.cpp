// Recording SurfaceZeroNormal check errors.
#include "zuk_check/ck_SetErrorSurfaceZeroNormal.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceZeroNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceZeroNormal";
}  // namespace ck_SetErrorSurfaceZeroNormal_cpp

int ck_SetErrorSurfaceZeroNormal(_AX_TSUR* pzTSur, int nPoint, const double* adPoint, const double* adAngle,
                                 _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceZeroNormal_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceZeroNormal";
  try {
    if (pzTSur == nullptr || adPoint == nullptr || adAngle == nullptr) {
      ax_ReportError(kName, 1, "null pointer", kSrc, __LINE__);
      return 1;
    }
    if (ppzAttr != nullptr) *ppzAttr = nullptr;
    if (nPoint <= 0) {
      ax_ReportError(kName, 2, "surface does not have uv parallel point", kSrc, __LINE__);
      return 2;
    }
    CkNewErrorAttribute zAttr;
    // This category numbers its steps from 3: its input tests are 1 and 2.
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceZeroNormal, zAttr.Ref()); iCode != 0)
      return iCode + 2;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nPoint)});
    for (int i = 0; i < nPoint; ++i)
      zItems.AddReals({adPoint[2 * static_cast<std::ptrdiff_t>(i)], adPoint[2 * static_cast<std::ptrdiff_t>(i) + 1],
                       adAngle[i]});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 14) != 0) return 14;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
