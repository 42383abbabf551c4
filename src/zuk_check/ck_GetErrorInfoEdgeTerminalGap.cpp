// Reading back the EdgeTerminalGap check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeTerminalGap.h"

#include <vector>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgeVertexGap.h"
#include "zuk_check/ck_SetErrorEdgeTerminalGap.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeTerminalGap_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeTerminalGap";
constexpr const char* kName = "ck_GetErrorInfoEdgeTerminalGap";
}  // namespace ck_GetErrorInfoEdgeTerminalGap_cpp

int ck_GetErrorInfoEdgeTerminalGap(_AX_ATTRIBUTE* pzAttr, _AX_VERTEX** ppzVertex, _AX_EDGE** ppzEdge1,
                                   _AX_EDGE** ppzEdge2, double* pdGap) {
  using namespace ck_GetErrorInfoEdgeTerminalGap_cpp;
  try {
    std::vector<void*> vecElement;
    if (const int iCode = ck_GetErrorElements(kName, kSrc, pzAttr, kCkEdgeTerminalGap, 2, 3, &vecElement); iCode != 0)
      return iCode;
    if (vecElement.size() == 2) vecElement.push_back(vecElement[1]);
    if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[0], AX_VERTEX_TYPE, 23, 24); iCode != 0)
      return iCode;
    for (int i = 1; i < 3; ++i)
      if (const int iCode = ck_CheckErrorElementType(kName, kSrc, vecElement[i], AX_EDGE_TYPE, 25, 26); iCode != 0)
        return iCode;
    if (ppzVertex != nullptr) *ppzVertex = static_cast<_AX_VERTEX*>(vecElement[0]);
    if (ppzEdge1 != nullptr) *ppzEdge1 = static_cast<_AX_EDGE*>(vecElement[1]);
    if (ppzEdge2 != nullptr) *ppzEdge2 = static_cast<_AX_EDGE*>(vecElement[2]);
    if (pdGap == nullptr) return 0;
    return ck_ReadVertexGapItem(kName, kSrc, pzAttr, pdGap);
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeTerminalGap_cpp::kName, ck_GetErrorInfoEdgeTerminalGap_cpp::kSrc)
}
