// Recording EdgeVertexGap check errors.
#include "zuk_check/ck_SetErrorEdgeVertexGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgeVertexGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeVertexGap";
}  // namespace ck_SetErrorEdgeVertexGap_cpp

int ck_SetErrorEdgeVertexGap(_AX_VERTEX* pzVertex, _AX_EDGE* pzEdge, double dGap, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeVertexGap_cpp;
  constexpr const char* kName = "ck_SetErrorEdgeVertexGap";
  try {
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzVertex, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 1;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgeVertexGap, 3, zAttr.Ref()) != 0) return 3;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzVertex, 4) != 0) return 4;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzEdge, 5) != 0) return 5;
    CkErrorItems zItems;
    zItems.AddReals({dGap});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 6) != 0) return 6;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_SetErrorEdgeVertexGap2(_AX_VTXEDG* pzVxe, double dGap, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeVertexGap_cpp;
  constexpr const char* kName = "st_SetErrorEdgeVertexGap2";
  try {
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetVxeEdge(pzVxe, &pzEdge); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetVxeEdge", kSrc, __LINE__);
      return 2;
    }
    void* pVertex = nullptr;
    if (const int iStatus = ax_GetVxeVertex(pzVxe, &pVertex); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetVxeVertex", kSrc, __LINE__);
      return 3;
    }
    if (const int iStatus = ck_SetErrorEdgeVertexGap(static_cast<_AX_VERTEX*>(pVertex), pzEdge, dGap, ppzAttr);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_SetErrorEdgeVertexGap", kSrc, __LINE__);
      return 11;
    }
    return 0;
  }
  KXU_CATCH_STATUS("st_SetErrorEdgeVertexGap2", ck_SetErrorEdgeVertexGap_cpp::kSrc)
}
