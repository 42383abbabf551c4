// Reading back the EdgeVertexGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeVertexGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeVertexGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeVertexGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeVertexGap";
constexpr const char* kName = "ck_GetErrorInfoEdgeVertexGap";
}  // namespace ck_GetErrorInfoEdgeVertexGap_cpp

int ck_ReadVertexGapItem(const char* acName, const char* acSrc, _AX_ATTRIBUTE* pzAttr, double* pdGap) {
  int nItem = 0;
  if (const int iCode = ck_GetErrorItemCount(acName, acSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
  if (nItem != 1) {
    ax_ReportError(acName, 32, "Illegal attribute data", acSrc, __LINE__);
    return 32;
  }
  return ck_ReadErrorReals(acName, acSrc, pzAttr, 0, 33, 33, {pdGap});
}

int ck_GetErrorInfoEdgeVertexGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge, double* pdGap) {
  using namespace ck_GetErrorInfoEdgeVertexGap_cpp;
  try {
    std::vector<void*> vecElement;
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkEdgeVertexGap, 2, 2, &vecElement); iCode != 0)
      return iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_VERTEX_TYPE, 23, 24); iCode != 0)
      return iCode;
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[1], AX_EDGE_TYPE, 25, 26); iCode != 0)
      return iCode;
    if (ppzVertex != nullptr) *ppzVertex = static_cast<_AX_VERTEX*>(vecElement[0]);
    if (ppzEdge != nullptr) *ppzEdge = static_cast<_AX_EDGE*>(vecElement[1]);
    if (pdGap == nullptr) return 0;
    return ck_ReadVertexGapItem(kName, kSrc, pzAttr, pdGap);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeVertexGap_cpp::kName, ck_GetErrorInfoEdgeVertexGap_cpp::kSrc)
}
