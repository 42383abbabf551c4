// Recording VertexSurfaceGap check errors.
#include "zuk_check/ck_SetErrorVertexSurfaceGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorVertexSurfaceGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorVertexSurfaceGap";
}  // namespace ck_SetErrorVertexSurfaceGap_cpp

int ck_SetErrorVertexSurfaceGap(_AX_VERTEX* pzVertex, _AX_FACE* pzFace, double dU, double dV, double dGap,
                                _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorVertexSurfaceGap_cpp;
  constexpr const char* kName = "ck_SetErrorVertexSurfaceGap";
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzVertex, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkVertexSurfaceGap, 2, zAttr.Ref()) != 0) return 2;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzVertex, 11) != 0) return 11;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzFace, 12) != 0) return 12;
    CkErrorItems zItems;
    zItems.AddReals({dU, dV, dGap});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 22) != 0) return 22;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
