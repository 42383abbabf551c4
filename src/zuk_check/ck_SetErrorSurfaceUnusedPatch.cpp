// Recording SurfaceUnusedPatch check errors.
#include "zuk_check/ck_SetErrorSurfaceUnusedPatch.h"

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorSurfaceUnusedPatch_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorSurfaceUnusedPatch";

/// This category's integers carry no field width.
void AddBareLong(CkErrorItems* pzItems, long iValue) {
  char acItem[kCkItemSize] = {};
  kfx_snprintf(acItem, sizeof(acItem), "%ld", iValue);
  pzItems->AddText(acItem);
}
}  // namespace ck_SetErrorSurfaceUnusedPatch_cpp

int ck_SetErrorSurfaceUnusedPatch(_AX_TSUR* pzTSur, int nU, const int* aiU, int nV, const int* aiV,
                                  _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorSurfaceUnusedPatch_cpp;
  constexpr const char* kName = "ck_SetErrorSurfaceUnusedPatch";
  try {
    nU = nU > 0 ? nU : 0;
    nV = nV > 0 ? nV : 0;
    if ((nU > 0 && aiU == nullptr) || (nV > 0 && aiV == nullptr)) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzTSur, kCkSurfaceUnusedPatch, zAttr.Ref()); iCode != 0) return iCode;
    CkErrorItems zItems;
    AddBareLong(&zItems, static_cast<long>(nU));
    for (int i = 0; i < nU; ++i) AddBareLong(&zItems, static_cast<long>(aiU[i]));
    AddBareLong(&zItems, static_cast<long>(nV));
    for (int i = 0; i < nV; ++i) AddBareLong(&zItems, static_cast<long>(aiV[i]));
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13) != 0) return 13;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
