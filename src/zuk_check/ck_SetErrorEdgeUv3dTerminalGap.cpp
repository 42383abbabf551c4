// Recording EdgeUv3dTerminalGap check errors.
#include "zuk_check/ck_SetErrorEdgeUv3dTerminalGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgeUv3dTerminalGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeUv3dTerminalGap";
constexpr const char* kName = "ck_SetErrorEdgeUv3dTerminalGap";
}  // namespace ck_SetErrorEdgeUv3dTerminalGap_cpp

int ck_SetErrorEdgeUv3dTerminalGap(_AX_VERTEX* pzVertex, _AX_EDGE* pzEdge1, _AX_EDGE* pzEdge2, double dGap,
                                   _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeUv3dTerminalGap_cpp;
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ck_GetErrorElementBody(kName, kSrc, pzVertex, 1, &pzBody); iStatus != 0) return iStatus;
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgeUv3dTerminalGap, 2, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzVertex, 3); iStatus != 0) return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzEdge1, 4); iStatus != 0) return iStatus;
    if (pzEdge2 != pzEdge1)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzEdge2, 5); iStatus != 0) return iStatus;
    CkErrorItems zItems;
    zItems.AddReals({dGap});
    if (const int iStatus = ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 7); iStatus != 0) return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorEdgeUv3dTerminalGap_cpp::kName, ck_SetErrorEdgeUv3dTerminalGap_cpp::kSrc)
}
