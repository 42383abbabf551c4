// Reading back the EdgeManyFaces check-error attribute.
#include "zuk_check/ck_GetErrorInfoEdgeManyFaces.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorEdgeManyFaces.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeManyFaces_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeManyFaces";
}  // namespace ck_GetErrorInfoEdgeManyFaces_cpp

int ck_GetErrorInfoEdgeManyFaces(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* pnUse) {
  using namespace ck_GetErrorInfoEdgeManyFaces_cpp;
  constexpr const char* kName = "ck_GetErrorInfoEdgeManyFaces";
  try {
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkEdgeManyFaces, AX_EDGE_TYPE,
                                                  reinterpret_cast<void**>(ppzEdge));
        iStatus != 0)
      return iStatus;
    if (pnUse == nullptr) return 0;
    if (const int iStatus = ax_GetEdgeNumUvc(*ppzEdge, pnUse); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeNumUvc", kSrc, __LINE__);
      return 31;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
