// Reading back EdgeDir check errors.
#include "zuk_check/ck_GetErrorInfoEdgeDir.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_SetErrorFaceDir.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_GetErrorInfoEdgeDir_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_GetErrorInfoEdgeDir";
constexpr const char* kName = "ck_GetErrorInfoEdgeDir";
}  // namespace ck_GetErrorInfoEdgeDir_cpp

int ck_GetErrorInfoEdgeDir(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge) {
  using namespace ck_GetErrorInfoEdgeDir_cpp;
  try {
    void* pEdge = nullptr;
    if (const int iStatus = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkEdgeDir, AX_EDGE_TYPE, &pEdge); iStatus != 0)
      return iStatus;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    return 0;
  }
  KXU_CATCH_STATUS(ck_GetErrorInfoEdgeDir_cpp::kName, ck_GetErrorInfoEdgeDir_cpp::kSrc)
}
