// Recording EdgeTerminalGap check errors.
#include "zuk_check/ck_SetErrorEdgeTerminalGap.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetVxeData.h"
#include "zuk_access/ax_GetVxeVertex.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_SetErrorEdgeTerminalGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_SetErrorEdgeTerminalGap";
constexpr const char* kName = "ck_SetErrorEdgeTerminalGap";

/// The use's vertex must be pzVertex: iVertexCode when it cannot be read,
/// iVertexCode + 1 when it is another.
int st_UseOfVertex(_AX_VTXEDG* pzVxe, _AX_VERTEX* pzVertex, int iVertexCode) {
  void* pVertex = nullptr;
  if (const int iStatus = ax_GetVxeVertex(pzVxe, &pVertex); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetVxeVertex", kSrc, __LINE__);
    return iVertexCode;
  }
  if (pVertex != pzVertex) {
    ax_ReportError(kName, iVertexCode + 1, "invalid input", kSrc, __LINE__);
    return iVertexCode + 1;
  }
  return 0;
}
}  // namespace ck_SetErrorEdgeTerminalGap_cpp

int ck_SetErrorEdgeTerminalGap(_AX_VERTEX* pzVertex, _AX_VTXEDG* pzVxe1, _AX_VTXEDG* pzVxe2, double dGap,
                               _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_SetErrorEdgeTerminalGap_cpp;
  try {
    if (pzVxe1 == pzVxe2) {
      ax_ReportError(kName, 10, "invalid input", kSrc, __LINE__);
      return 10;
    }
    if (const int iCode = st_UseOfVertex(pzVxe1, pzVertex, 11); iCode != 0) return iCode;
    if (const int iCode = st_UseOfVertex(pzVxe2, pzVertex, 13); iCode != 0) return iCode;
    _AX_EDGE* apzEdge[2] = {nullptr, nullptr};
    _AX_VTXEDG* const apzVxe[2] = {pzVxe1, pzVxe2};
    for (int i = 0; i < 2; ++i) {
      if (const int iStatus = ax_GetVxeEdge(apzVxe[i], &apzEdge[i]); iStatus != 0 || apzEdge[i] == nullptr) {
        ax_ReportError(kName, iStatus, "ax_GetVxeEdge", kSrc, __LINE__);
        return 15 + i;
      }
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzVertex, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 21;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(kName, kSrc, pzBody, kCkEdgeTerminalGap, 22, zAttr.Ref()) != 0) return 22;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), pzVertex, 23) != 0) return 23;
    if (ck_AttachErrorElement(kName, kSrc, zAttr.Get(), apzEdge[0], 24) != 0) return 24;
    // The two ends of one closed edge: the edge is related once.
    if (apzEdge[1] != apzEdge[0] && ck_AttachErrorElement(kName, kSrc, zAttr.Get(), apzEdge[1], 25) != 0) return 25;
    CkErrorItems zItems;
    zItems.AddReals({dGap});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 32) != 0) return 32;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(ck_SetErrorEdgeTerminalGap_cpp::kName, ck_SetErrorEdgeTerminalGap_cpp::kSrc)
}
