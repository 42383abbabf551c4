// Recording LoopDirection check errors.
#include "zuk_check/ck_SetErrorLoopDirection.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_CollectAllEdge.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorLoopDirection_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorLoopDirection";
}  // namespace ck_SetErrorLoopDirection_cpp

int ck_SetErrorLoopDirection(_AX_LOOP* pzLoop, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorLoopDirection_cpp;
  constexpr const char* kName = "ck_SetErrorLoopDirection";
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzLoop, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 1;
    }
    _AX_FACE* pzFace = nullptr;
    if (const int iStatus = ax_GetLoopFace(pzLoop, &pzFace); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopFace", kSrc, __LINE__);
      return 2;
    }
    int nEdge = 0;
    KutAutoPtr<_AX_EDGE*> zEdges;
    if (const int iStatus = ax_CollectAllEdgeInLoop(pzLoop, &nEdge, &zEdges.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetLoopAllEdge", kSrc, __LINE__);
      return 3;
    }
    CkNewErrorAttribute zAttr;
    if (const int iStatus = ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkLoopDirection, 2, zAttr.Ref());
        iStatus != 0)
      return iStatus;
    if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzFace, 3); iStatus != 0) return iStatus;
    for (int i = 0; i < nEdge; ++i)
      if (const int iStatus = ck_AttachErrorElement(kName, kSrc, zAttr.Get(), zEdges.Get()[i], 4); iStatus != 0)
        return iStatus;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
