// Recording EdgePassPole check errors.
#include "zuk_check/ck_SetErrorEdgePassPole.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgePassPole_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgePassPole";
}  // namespace ck_SetErrorEdgePassPole_cpp

int ck_SetErrorEdgePassPole(_AX_UVCRV* pzUvc, int nPass, const double* adParam, const int* aiPole,
                            _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgePassPole_cpp;
  constexpr const char* kName = "ck_SetErrorEdgePassPole";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzUvc, kCkEdgePassPole, zAttr.Ref()); iStatus != 0)
      return iStatus;
    if (nPass > 0 && (adParam == nullptr || aiPole == nullptr)) {
      ax_ReportError(kName, 11, "NULL pointer", kSrc, __LINE__);
      return 11;
    }
    CkErrorItems zItems;
    for (int i = 0; i < nPass; ++i) zItems.AddRealLong(adParam[i], aiPole[i]);
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
