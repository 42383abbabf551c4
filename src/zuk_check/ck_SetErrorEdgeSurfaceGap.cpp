// Recording EdgeSurfaceGap check errors.
#include "zuk_check/ck_SetErrorEdgeSurfaceGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgeSurfaceGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeSurfaceGap";
}  // namespace ck_SetErrorEdgeSurfaceGap_cpp

int ck_SetErrorEdgeSurfaceGap(_AX_UVCRV* pzUvc, double dT, double dU, double dV, double dGap,
                              _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeSurfaceGap_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeSurfaceGap";
  try {
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetUvcFace(pzUvc, &pzFace); iStatus != 0 || pzFace == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetUvcFace", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0 || pzEdge == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 2;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzUvc, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 3;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgeSurfaceGap, 4, zAttr.Ref()) != 0) return 4;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzFace, 5) != 0) return 5;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzEdge, 6) != 0) return 6;
    CkErrorItems zItems;
    zItems.AddReals({dT, dU, dV});
    zItems.AddReals({dGap});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 9) != 0) return 9;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
