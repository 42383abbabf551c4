// Recording SurfaceReversedNormal check errors.
#include "zuk_check/ck_SetErrorSurfaceReversedNormal.h"

#include <cstddef>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceReversedNormal_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceReversedNormal";
}  // namespace ck_SetErrorSurfaceReversedNormal_cpp

int ck_SetErrorSurfaceReversedNormal(_AX_TSUR* pzTSur, int nRecord, const double* adValue, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceReversedNormal_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceReversedNormal";
  try {
    if (nRecord <= 0) {
      ax_ReportError(kName, 1, "normal vectors of the surface do not reverse", kSrc, __LINE__);
      return 1;
    }
    if (adValue == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    // This category numbers its steps from 2: its count test is 1.
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceReversedNormal, zAttr.Ref()); iCode != 0)
      return iCode + 1;
    CkErrorItems zItems;
    zItems.AddLongs({static_cast<long>(nRecord)});
    for (int i = 0; i < nRecord; ++i) {
      const double* const ad = adValue + 6 * static_cast<std::ptrdiff_t>(i);
      for (int k = 0; k < 3; ++k) zItems.AddReals({ad[2 * k], ad[2 * k + 1]});
    }
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 24) != 0) return 24;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
