// Recording ShellSelfIntersect check errors.
#include "zuk_check/ck_SetErrorShellSelfIntersect.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorShellSelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorShellSelfIntersect";
constexpr const char* kName = "ck_SetErrorShellSelfIntersect";
}  // namespace ck_SetErrorShellSelfIntersect_cpp

int ck_SetErrorShellSelfIntersect(_AX_SHELL* pzShell, _AX_FACE* pzFace1, _AX_FACE* pzFace2, double dDistance,
                                  double dU1, double dV1, double dU2, double dV2, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorShellSelfIntersect_cpp;
  try {
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttribute(kName, kSrc, pzShell, kCkShellSelfIntersect, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzFace1, 4); iStatus != 0) return iStatus;
    if (pzFace2 != pzFace1)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzFace2, 5); iStatus != 0) return iStatus;
    CkErrorItems zItems;
    for (const double d : {dDistance, dU1, dV1, dU2, dV2}) zItems.AddReals({d});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 13); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorShellSelfIntersect_cpp::kName, ck_SetErrorShellSelfIntersect_cpp::kSrc)
}
